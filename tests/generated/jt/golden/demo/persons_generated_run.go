package demo

import (
	"fmt"
	"os"
	"strings"
)

func asDumbAsDumbCanGet() {
	fmt.Fprintf(os.Stderr, "Dummy function to satisfy the go compiler")
}

func RunPersonById() {
	id := 3
	// SE-GORUN-01b
	_result, err:= PersonById(id)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	/* NoPayloadRunPSFlag */
	// fmt.Printf("%+v\n", _result);
	fmt.Printf("%v\n", _result);
}

func RunCustomerName() {
	id := 1
	// SE-GORUN-01b
	_result, err:= CustomerName(id)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	_ = _result // the post-run block need not use the result
	if err != nil {
		panic(err)
	}
}

func RunPeople() {


	// SE-GORUN-01b
	_result, err:= People()
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	_ = _result // the post-run block need not use the result
	fmt.Printf("%d people, the last %v\n", len(_result), _result[len(_result)-1])
}

func RunItemByCustomer() {

	// SE-GORUN-01b
	_result, err:= ItemByCustomer()
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	/* NoPayloadRunPSFlag */
	// fmt.Printf("%+v\n", _result);
	fmt.Printf("%v\n", _result);
}

func RunItemsByCustomer() {

	// SE-GORUN-01b
	_result, err:= ItemsByCustomer()
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	/* NoPayloadRunPSFlag */
	// fmt.Printf("%+v\n", _result);
	fmt.Printf("%v\n", _result);
}

func RunAddNotes() {
	notes := []Note{ {"batch from Go"}, {"batch from Go"} }
	// SE-GORUN-01a
	err:= AddNotes(notes)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
	}
	/* NoPayloadRunPSFlag */
	fmt.Println("Function returns void.")
}

func RunAddNote() {
	body := "note from Go"
	// SE-GORUN-01a
	err:= AddNote(body)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
	}
	/* NoPayloadRunPSFlag */
	fmt.Println("Function returns void.")
}

func RunPercent() {


	// SE-GORUN-01b
	_result, err:= Percent()
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	_ = _result // the post-run block need not use the result
	if err == nil || !strings.Contains(err.Error(), `"x%y"`) {
		panic(fmt.Sprintf("Percent() returned %v, %v", _result, err))
	}
}

func RunTwice() {
	n := 21
	// SE-GORUN-01b
	_result, err:= Twice(n)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
	/* NoPayloadRunPSFlag */
	// fmt.Printf("%+v\n", _result);
	fmt.Printf("%v\n", _result);
}

