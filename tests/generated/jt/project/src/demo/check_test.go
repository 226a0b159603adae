package demo

// Checks of the generated Go functions against the seeded database.

import (
	"fmt"
	"io"
	"os"
	"strings"
	"testing"
)

// loggedBy runs f and returns the lines it logged: config.LogErr writes one
// line per error to standard error.
func loggedBy(t *testing.T, f func()) []string {
	t.Helper()
	r, w, err := os.Pipe()
	if err != nil {
		t.Fatal(err)
	}
	saved := os.Stderr
	os.Stderr = w
	text := make(chan string)
	go func() {
		b, _ := io.ReadAll(r)
		text <- string(b)
	}()
	defer func() { os.Stderr = saved }()
	f()
	w.Close()
	lines := strings.Split(strings.TrimSuffix(<-text, "\n"), "\n")
	if len(lines) == 1 && lines[0] == "" {
		return nil
	}
	return lines
}

func TestCheckSingleResultNeedsExactlyOneRow(t *testing.T) {
	logged := loggedBy(t, func() {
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
	})
	if len(logged) != 0 {
		t.Errorf("logged %q, want nothing: a missing or second row is only returned", logged)
	}
	logged = loggedBy(t, func() {
		if _, err := CountWhere("no_such_table", 0); err == nil {
			t.Error("a failing query returned no error")
		}
	})
	if len(logged) != 1 {
		t.Errorf("a failing query logged %q, want one line", logged)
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
	// Spliced into the SQL, the second name would count every row whatever minid says.
	logged := loggedBy(t, func() {
		for _, name := range []string{"customer; drop table customer", "customer where id >= $1 or true --"} {
			if n, err := CountWhere(name, 99); err == nil || !strings.Contains(err.Error(), "is not an SQL name") {
				t.Errorf("CountWhere(%q, 99) = %d, %v; want the name rejected", name, n, err)
			}
		}
	})
	if len(logged) != 2 {
		t.Errorf("logged %q, want each rejection logged once", logged)
	}
	if n, err := CountWhere("public.customer", 2); err != nil || n != 2 {
		t.Errorf(`CountWhere("public.customer", 2) = %d, %v`, n, err)
	}
}
