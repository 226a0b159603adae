package main

// Checks of the functions of the generated program against the database that
// its own settings name.

import (
	"io"
	"os"
	"strings"
	"testing"
	"time"
)

func TestCheckProgramFunctions(t *testing.T) {
	all := Customers()
	if len(all) != 3 || all[1].Email.Valid || !all[0].Joined.Equal(time.Date(2024, 1, 2, 3, 4, 5, 0, time.UTC)) {
		t.Errorf("Customers() = %+v", all)
	}
	if c := CustomerById(3); c.Name != "Cid" || c.Email.String != "cid@example.org" {
		t.Errorf("CustomerById(3) = %+v", c)
	}
	if m := ItemByCustomer(); m[1] != "kiwi" || m[3] != "fig" {
		t.Errorf("ItemByCustomer() = %v", m)
	}
	if l := ItemsByCustomer()[1]; len(l) != 3 || l[0] != (OrderLine{"apple", 2}) || l[2] != (OrderLine{"kiwi", 3}) {
		t.Errorf("ItemsByCustomer()[1] = %v", l)
	}
	n := 0
	for range CustomerStream() {
		n++
	}
	if n != 3 {
		t.Errorf("CustomerStream() delivered %d rows", n)
	}
	if n := CountWhere("orders", 4); n != 2 {
		t.Errorf(`CountWhere("orders", 4) = %d, want 2`, n)
	}
	if Constants()["answer"] != 42 {
		t.Error("the Go payload of a map function was not used")
	}
	if s := ItemsByCustomerJson(); len(s) < 2 || s[0] != '{' {
		t.Errorf("ItemsByCustomerJson() = %q", s)
	}
}

func TestCheckBatchAndHandle(t *testing.T) {
	AddTags([]Tag{{"q1", "one"}, {"q2", "two"}, {"q1", "same key"}})
	dbh, err := GetDBH()
	if err != nil {
		t.Fatal(err)
	}
	var n int
	if err := dbh.QueryRow("select count(*) from tag where code in ('q1','q2')").Scan(&n); err != nil || n != 0 {
		t.Errorf("failed batch left %d rows (%v)", n, err)
	}
	ClearTables([]string{"scratch_b", "scratch_a"}, 1)
	if err := dbh.QueryRow("select (select count(*) from scratch_a) * 10 + (select count(*) from scratch_b)").Scan(&n); err != nil || n != 10 {
		t.Errorf("ClearTables left scratch_a*10+scratch_b = %d (%v), want 10", n, err)
	}
	if again, err := GetDBH(); again != dbh || err != nil {
		t.Error("a second GetDBH() did not return the same handle")
	}
}

func TestCheckInjectedNamesMustBeSQLNames(t *testing.T) {
	for _, name := range []string{"orders", "public.orders"} {
		if n := CountWhere(name, 0); n == 0 {
			t.Errorf("CountWhere(%q) = 0, want the rows of orders", name)
		}
	}
	for _, name := range []string{"orders; drop table orders", "a b", `"q"`, "", "2nd", "a.", "a..b", "a.1b", ".a", "caf\u00e9"} {
		if n := CountWhere(name, 0); n != 0 {
			t.Errorf("CountWhere(%q) = %d, want the name rejected", name, n)
		}
	}
	// A definition's own function may take the name the program once used for its check.
	if CheckSQLName() != 1 {
		t.Error("the definition's own CheckSQLName was not called")
	}
	// Spliced into the SQL, this name would count every row whatever minid says.
	if n := CountWhere("orders where id >= $1 or true --", 99); n != 0 {
		t.Errorf("CountWhere with SQL for a name returned %d, want the zero value", n)
	}
}

// loggedBy runs f and returns what it logged to standard error.
func loggedBy(t *testing.T, f func()) string {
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
	return <-text
}

func TestCheckIterationErrorIsLogged(t *testing.T) {
	// The division fails at the third row, after the query succeeded.
	logged := loggedBy(t, func() { DivList() })
	if !strings.Contains(logged, "division by zero") {
		t.Errorf("DivList() logged %q, want the division error", logged)
	}
}
