package main

import (
    "testing"
    "fmt"
)

// fmt stays in use when no test prints a result
var _ = fmt.Sprint

func TestAddNote(t *testing.T) {
    // GQ-08: tTestCode


    body := "written by the report program"

    AddNote(body)
}

func TestCustomers(t *testing.T) {
    // GQ-08: tTestCode


    fmt.Println("listing customers")

    _result := Customers()
    fmt.Printf("%v\n",_result)
}

func TestCustomersJson(t *testing.T) {
    // GQ-08b: tTestCode


    fmt.Println("listing customers")

    _result := CustomersJson()
    fmt.Printf("%v\n",_result)
}

func TestCustomerStream(t *testing.T) {
    // GQ-08: tTestCode


    _result := CustomerStream()
    for _rv := range _result {
        fmt.Printf("%v\n",_rv)
    }
}

func TestItemsByCustomerJson(t *testing.T) {
    // GQ-08b: tTestCode

    _result := ItemsByCustomerJson()
    fmt.Printf("%v\n",_result)
}


