package plain

import (
    "fmt"
    "testing"
)

// fmt stays in use when no test prints a result
var _ = fmt.Sprint

func TestAddNote(t *testing.T) {
    // S-08: tTestCode

    body := "written by TestAddNote"

    AddNote(body)
    // no payloadrunPS given
}

func TestCustomerById(t *testing.T) {
    // S-08: tTestCode

    id := 2

    _result := CustomerById(id)
    fmt.Printf("%v\n",_result)

    if _result.Name != "Bob" || _result.Email.Valid {
        t.Errorf("CustomerById(2) = %v", _result)
    }

}

func TestCustomerByIdJson(t *testing.T) {
    // S-08: tTestCode

    id := 2

    _result := CustomerByIdJson(id)
    fmt.Printf("%v\n",_result)
}

func TestCustomers(t *testing.T) {
    // S-08: tTestCode

    _result := Customers()
    fmt.Printf("%v\n",_result)
    // no payloadrunPS given
}

func TestCustomersJson(t *testing.T) {
    // S-08: tTestCode

    _result := CustomersJson()
    fmt.Printf("%v\n",_result)
}

func TestCustomerStream(t *testing.T) {
    // S-08: tTestCode

    _result := CustomerStream()
    for _rv := range _result {
        fmt.Printf("%v\n",_rv)
    }
    // no payloadrunPS given
}

func TestItemsByCustomer(t *testing.T) {
    // S-08: tTestCode

    _result := ItemsByCustomer()
    fmt.Printf("%v\n",_result)
    // no payloadrunPS given
}

func TestItemsByCustomerJson(t *testing.T) {
    // S-08: tTestCode

    _result := ItemsByCustomerJson()
    fmt.Printf("%v\n",_result)
}

func TestEvens(t *testing.T) {
    // S-08: tTestCode

    n := 5

    _result := Evens(n)
    fmt.Printf("%v\n",_result)
    // no payloadrunPS given
}

func TestEvensJson(t *testing.T) {
    // S-08: tTestCode

    n := 5

    _result := EvensJson(n)
    fmt.Printf("%v\n",_result)
}


