// The demo program: calls the functions that cvdgen generated from
// src/shop/orders-se.cvd. The database is the one the PG* environment
// variables describe.
package main

import (
	"fmt"
	"log"

	"example.com/demo/src/shop"
)

func main() {
	c, err := shop.CustomerById(1)
	if err != nil {
		log.Fatal(err)
	}
	fmt.Printf("customer 1: %s\n", c.Name)

	if err := shop.AddLines([]shop.OrderLine{{Item: "fig", Qty: 7}}); err != nil {
		log.Fatal(err)
	}
	lines, err := shop.LinesByItem()
	if err != nil {
		log.Fatal(err)
	}
	fmt.Printf("order lines for apple: %d, for fig: %d\n", len(lines["apple"]), len(lines["fig"]))

	n, err := shop.CountRows("order_line")
	if err != nil {
		log.Fatal(err)
	}
	fmt.Printf("rows in order_line: %d\n", n)
}
