package main

import (
	"fmt"
	servicepackage "demo"
)

func main() {
	// fmt.Println("--- start ---")
	fmt.Println()
	fmt.Print("demo.PersonById\t")
	servicepackage.RunPersonById()
	fmt.Println()
	fmt.Print("demo.CustomerName\t")
	servicepackage.RunCustomerName()
	fmt.Println()
	fmt.Print("demo.People\t")
	servicepackage.RunPeople()
	fmt.Println()
	fmt.Print("demo.ItemByCustomer\t")
	servicepackage.RunItemByCustomer()
	fmt.Println()
	fmt.Print("demo.ItemsByCustomer\t")
	servicepackage.RunItemsByCustomer()
	fmt.Println()
	fmt.Print("demo.AddNotes\t")
	servicepackage.RunAddNotes()
	fmt.Println()
	fmt.Print("demo.AddNote\t")
	servicepackage.RunAddNote()
	fmt.Println()
	fmt.Print("demo.Percent\t")
	servicepackage.RunPercent()
	fmt.Println()
	fmt.Print("demo.Twice\t")
	servicepackage.RunTwice()
	// fmt.Println("--- end ---")
}

