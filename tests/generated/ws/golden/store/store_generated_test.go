package store

import (
    "tendril"
    "fmt"
    "testing"
)

// fmt stays in use when no test prints a result
var _ = fmt.Sprint

func TestCustomers(t *testing.T) {
    // WS-08: tTestCode

    _result, err:= Customers()
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomers")
    } else {
        fmt.Printf("%v\n",_result)
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestCustomers %v",err)
    }
}

func TestCustomerById(t *testing.T) {
    // WS-08: tTestCode

    id := 2

    _result, err:= CustomerById(id)
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomerById")
    } else {
        fmt.Printf("%v\n",_result)
    }

    if err != nil || _result.Name != "Bob" {
        t.Errorf("CustomerById(2) = %v, %v", _result, err)
    }

}

func TestAddTags(t *testing.T) {
    // WS-08: tTestCode

    tags := []Tag{ {Code: "ws", Label: "written by TestAddTags"} }

    err:= AddTags(tags)
    if err != nil {
        tendril.LogErr(err,"Executing TestAddTags")
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestAddTags %v",err)
    }
}

