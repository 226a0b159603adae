package shop

import (
    "tendril"
    "fmt"
    "testing"
)

// fmt stays in use when no test prints a result
var _ = fmt.Sprint

func TestAddNote(t *testing.T) {
    // SE-08: tTestCode

    body := "written by TestAddNote"

    err:= AddNote(body)
    if err != nil {
        tendril.LogErr(err,"Executing TestAddNote")
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestAddNote %v",err)
    }
}

func TestAddTags(t *testing.T) {
    // SE-08: tTestCode

    tags := []Tag{ {Code: "gen", Label: "written by TestAddTags"} }

    err:= AddTags(tags)
    if err != nil {
        tendril.LogErr(err,"Executing TestAddTags")
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestAddTags %v",err)
    }
}

func TestCustomerById(t *testing.T) {
    // SE-08: tTestCode

    id := 2

    _result, err:= CustomerById(id)
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomerById")
    } else {
        fmt.Printf("%v\n",_result)
    }

    if err != nil || _result.Name != "Bob" || _result.Email.Valid {
        t.Errorf("CustomerById(2) = %v, %v", _result, err)
    }

}

func TestCustomerByIdJson(t *testing.T) {
    // SE-08b: tTestCode

    id := 2

    _result, err:= CustomerByIdJson(id)
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomerByIdJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestCustomerByIdJson %v",err)
    }
}

func TestCustomers(t *testing.T) {
    // SE-08: tTestCode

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

func TestCustomersJson(t *testing.T) {
    // SE-08b: tTestCode

    _result, err:= CustomersJson()
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomersJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestCustomersJson %v",err)
    }
}

func TestCustomersNamed(t *testing.T) {
    // SE-08: tTestCode

    name := "Ann"

    _result, err:= CustomersNamed(name)
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomersNamed")
    } else {
        fmt.Printf("%v\n",_result)
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestCustomersNamed %v",err)
    }
}

func TestCustomersNamedJson(t *testing.T) {
    // SE-08b: tTestCode

    name := "Ann"

    _result, err:= CustomersNamedJson(name)
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomersNamedJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestCustomersNamedJson %v",err)
    }
}

func TestCustomerStream(t *testing.T) {
    // SE-08: tTestCode

    _result, err:= CustomerStream()
    if err != nil {
        tendril.LogErr(err,"Executing TestCustomerStream")
    } else {
        for _rv := range _result {
            fmt.Printf("%v\n",_rv)
        }
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestCustomerStream %v",err)
    }
}

func TestItemsByCustomer(t *testing.T) {
    // SE-08: tTestCode

    _result, err:= ItemsByCustomer()
    if err != nil {
        tendril.LogErr(err,"Executing TestItemsByCustomer")
    } else {
        fmt.Printf("%v\n",_result)
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestItemsByCustomer %v",err)
    }
}

func TestItemsByCustomerJson(t *testing.T) {
    // SE-08b: tTestCode

    _result, err:= ItemsByCustomerJson()
    if err != nil {
        tendril.LogErr(err,"Executing TestItemsByCustomerJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestItemsByCustomerJson %v",err)
    }
}

func TestCountWhere(t *testing.T) {
    // SE-08: tTestCode

    tname := "customer"
    minid := 2

    _result, err:= CountWhere(tname,minid )
    if err != nil {
        tendril.LogErr(err,"Executing TestCountWhere")
    } else {
        fmt.Printf("%v\n",_result)
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestCountWhere %v",err)
    }
}

func TestCountWhereJson(t *testing.T) {
    // SE-08b: tTestCode

    tname := "customer"
    minid := 2

    _result, err:= CountWhereJson(tname,minid )
    if err != nil {
        tendril.LogErr(err,"Executing TestCountWhereJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestCountWhereJson %v",err)
    }
}

func TestDouble(t *testing.T) {
    // SE-08: tTestCode

    n := 21

    _result, err:= Double(n)
    if err != nil {
        tendril.LogErr(err,"Executing TestDouble")
    } else {
        fmt.Printf("%v\n",_result)
    }

    if err != nil || _result != 42 {
        t.Errorf("Double(21) = %v, %v", _result, err)
    }

}

func TestDoubleJson(t *testing.T) {
    // SE-08b: tTestCode

    n := 21

    _result, err:= DoubleJson(n)
    if err != nil {
        tendril.LogErr(err,"Executing TestDoubleJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestDoubleJson %v",err)
    }
}

func TestVersionJson(t *testing.T) {
    // SE-08b: tTestCode
    _result, err:= VersionJson()
    if err != nil {
        tendril.LogErr(err,"Executing TestVersionJson")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing TestVersionJson %v",err)
    }
}


