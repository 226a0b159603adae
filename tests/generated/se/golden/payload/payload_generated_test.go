package payload

import (
    "tendril"
    "fmt"
    "testing"
)

// fmt stays in use when no test prints a result
var _ = fmt.Sprint

func TestTouch(t *testing.T) {
    // SE-08: tTestCode

    n := 1

    err:= Touch(n)
    if err != nil {
        tendril.LogErr(err,"Executing TestTouch")
    }
    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing TestTouch %v",err)
    }
}


