package demo

// Checks of the generated Go functions against the seeded database.

import (
	"config"
	"fmt"
	"strings"
	"testing"
)

func TestCheckSingleResultNeedsExactlyOneRow(t *testing.T) {
	before := config.Logged()
	p, err := PersonById(2)
	if err != nil || p.Name != "Bob" || p.String() != "{2 Bob 2023-06-30}" {
		t.Errorf("PersonById(2) = %v, %v", p, err)
	}
	p, err = PersonById(99)
	if err == nil || err.Error() != "No result returned" || p.Id != 0 {
		t.Errorf("PersonById(99) = %v, %v; want the zero record and \"No result returned\"", p, err)
	}
	p, err = AnyPerson()
	if err == nil || err.Error() != "More than 1 result returned" || p.Name != "Ann" {
		t.Errorf("AnyPerson() = %v, %v; want the first row and \"More than 1 result returned\"", p, err)
	}
	if n, err := CountWhere("customer", 2); err != nil || n != 2 {
		t.Errorf(`CountWhere("customer", 2) = %d, %v`, n, err)
	}
	if n := config.Logged() - before; n != 0 {
		t.Errorf("%d errors logged, want none: a missing or second row is only returned", n)
	}
	if _, err := CountWhere("no_such_table", 0); err == nil || config.Logged() != before+1 {
		t.Errorf("a failing query: err %v, %d logged; want it logged once", err, config.Logged()-before)
	}
}

func TestCheckTextMethodsAndMaps(t *testing.T) {
	people, err := People()
	if err != nil || fmt.Sprint(people) != "[{1 Ann 2024-01-02} {2 Bob 2023-06-30} {3 Cid 2022-12-31}]" {
		t.Errorf("People() = %v, %v", people, err)
	}
	qtys, err := QtysByCustomer()
	if err != nil || fmt.Sprint(qtys) != "map[1:[2 1 3] 2:[5] 3:[7]]" {
		t.Errorf("QtysByCustomer() = %v, %v", qtys, err)
	}
	if s, err := PersonByIdJson(1); err != nil || s != `{"Id":1,"Name":"Ann","Born":"2024-01-02T00:00:00Z"}` {
		t.Errorf("PersonByIdJson(1) = %s, %v", s, err)
	}
}

func TestCheckInjectedNamesMustBeSQLNames(t *testing.T) {
	before := config.Logged()
	// Spliced into the SQL, the second name would count every row whatever minid says.
	for _, name := range []string{"customer; drop table customer", "customer where id >= $1 or true --"} {
		if n, err := CountWhere(name, 99); err == nil || !strings.Contains(err.Error(), "is not an SQL name") {
			t.Errorf("CountWhere(%q, 99) = %d, %v; want the name rejected", name, n, err)
		}
	}
	if n := config.Logged() - before; n != 2 {
		t.Errorf("%d errors logged, want each rejection logged once", n)
	}
	if n, err := CountWhere("public.customer", 2); err != nil || n != 2 {
		t.Errorf(`CountWhere("public.customer", 2) = %d, %v`, n, err)
	}
}
