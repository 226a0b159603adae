package demo

import (
	"config"
	"fmt"
	"testing"
	"strings"
)

// fmt stays in use when no test prints a result
var _ = fmt.Sprint

func TestPersonById(t *testing.T) {
	// SE-08: tTestCode

	id := 3

	_result, err:= PersonById(id)
	if err != nil {
		config.LogErr(err,"Executing TestPersonById")
	} else {
		fmt.Printf("%v\n",_result)
	}
	// no payloadrunPS given: an error fails the test
	if err != nil {
		t.Errorf("Executing TestPersonById %v",err)
	}
}

func TestPersonByIdJson(t *testing.T) {
	// SE-08b: tTestCode

	id := 3

	_result, err:= PersonByIdJson(id)
	if err != nil {
		config.LogErr(err,"Executing TestPersonByIdJson")
	} else {
		fmt.Printf("%v\n",_result)
	}
	if err != nil {
		t.Errorf("Executing TestPersonByIdJson %v",err)
	}
}

func TestCustomerName(t *testing.T) {
	// SE-08: tTestCode

	id := 1

	_result, err:= CustomerName(id)
	if err != nil {
		config.LogErr(err,"Executing TestCustomerName")
	} else {
		fmt.Printf("%v\n",_result)
	}

	if err != nil {
		panic(err)
	}

}

func TestPeople(t *testing.T) {
	// SE-08: tTestCode


	_result, err:= People()
	if err != nil {
		config.LogErr(err,"Executing TestPeople")
	} else {
		fmt.Printf("%v\n",_result)
	}

	fmt.Printf("%d people, the last %v\n", len(_result), _result[len(_result)-1])

}

func TestItemByCustomer(t *testing.T) {
	// SE-08: tTestCode

	_result, err:= ItemByCustomer()
	if err != nil {
		config.LogErr(err,"Executing TestItemByCustomer")
	} else {
		fmt.Printf("%v\n",_result)
	}
	// no payloadrunPS given: an error fails the test
	if err != nil {
		t.Errorf("Executing TestItemByCustomer %v",err)
	}
}

func TestItemsByCustomer(t *testing.T) {
	// SE-08: tTestCode

	_result, err:= ItemsByCustomer()
	if err != nil {
		config.LogErr(err,"Executing TestItemsByCustomer")
	} else {
		fmt.Printf("%v\n",_result)
	}
	// no payloadrunPS given: an error fails the test
	if err != nil {
		t.Errorf("Executing TestItemsByCustomer %v",err)
	}
}

func TestAddNotes(t *testing.T) {
	// SE-08: tTestCode

	notes := []Note{ {"batch from Go"}, {"batch from Go"} }

	err:= AddNotes(notes)
	if err != nil {
		config.LogErr(err,"Executing TestAddNotes")
	}
	// no payloadrunPS given: an error fails the test
	if err != nil {
		t.Errorf("Executing TestAddNotes %v",err)
	}
}

func TestAddNote(t *testing.T) {
	// SE-08: tTestCode

	body := "note from Go"

	err:= AddNote(body)
	if err != nil {
		config.LogErr(err,"Executing TestAddNote")
	}
	// no payloadrunPS given: an error fails the test
	if err != nil {
		t.Errorf("Executing TestAddNote %v",err)
	}
}

func TestPercent(t *testing.T) {
	// SE-08: tTestCode


	_result, err:= Percent()
	if err != nil {
		config.LogErr(err,"Executing TestPercent")
	} else {
		fmt.Printf("%v\n",_result)
	}

	if err == nil || !strings.Contains(err.Error(), `"x%y"`) {
		panic(fmt.Sprintf("Percent() returned %v, %v", _result, err))
	}

}

func TestTwice(t *testing.T) {
	// SE-08: tTestCode

	n := 21

	_result, err:= Twice(n)
	if err != nil {
		config.LogErr(err,"Executing TestTwice")
	} else {
		fmt.Printf("%v\n",_result)
	}
	// no payloadrunPS given: an error fails the test
	if err != nil {
		t.Errorf("Executing TestTwice %v",err)
	}
}


