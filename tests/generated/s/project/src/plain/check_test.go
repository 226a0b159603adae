package plain

// Checks of the generated functions without error results: the outcome is
// read from the results and from the database.

import (
	"io"
	"os"
	"strings"
	"testing"
	"time"

	"tendril"
)

func count(t *testing.T, query string) int {
	t.Helper()
	dbh, err := tendril.GetDBH()
	if err != nil {
		t.Fatal(err)
	}
	var n int
	if err := dbh.QueryRow(query).Scan(&n); err != nil {
		t.Fatal(err)
	}
	return n
}

func TestCheckReads(t *testing.T) {
	all := Customers()
	if len(all) != 3 || all[0].Name != "Ann" || all[1].Email.Valid || all[2].Email.String != "cid@example.org" {
		t.Fatalf("Customers() = %+v", all)
	}
	if !all[1].Joined.Equal(time.Date(2023, 6, 30, 12, 0, 0, 0, time.UTC)) {
		t.Errorf("Bob joined %v", all[1].Joined)
	}
	if c := CustomerById(99); c.Id != 0 || c.Name != "" {
		t.Errorf("CustomerById(99) = %+v, want the zero record", c)
	}
	if m := ItemByCustomer(); len(m) != 3 || m[1] != "kiwi" {
		t.Errorf("ItemByCustomer() = %v, want 3 keys and the later row for 1", m)
	}
	lists := ItemsByCustomer()
	if l := lists[1]; len(l) != 3 || l[0].Item != "apple" || l[1].Item != "pear" || l[2].Item != "kiwi" {
		t.Errorf("ItemsByCustomer()[1] = %v, want apple, pear, kiwi", l)
	}
	var ids []int
	for c := range CustomerStream() {
		ids = append(ids, c.Id)
	}
	if len(ids) != 3 {
		t.Errorf("CustomerStream() delivered %v", ids)
	}
	if s := CustomersNamedJson("nobody"); s != "null" {
		t.Errorf(`CustomersNamedJson("nobody") = %q`, s)
	}
}

func TestCheckParametersAndPayloads(t *testing.T) {
	if n := CountWhere("customer", 3); n != 1 {
		t.Errorf(`CountWhere("customer", 3) = %d, want 1`, n)
	}
	if n := CountIn("2"); n != 1 {
		t.Errorf(`CountIn("2") = %d, want 1 from the second database`, n)
	}
	if e := Evens(7); len(e) != 4 || e[3] != 6 {
		t.Errorf("Evens(7) = %v from the Go payload", e)
	}
	if s := EvensJson(3); s != "[0,2]" {
		t.Errorf("EvensJson(3) = %q", s)
	}
	// A map function's Go payload is not used: its body runs the (empty) SQL text.
	if _, ok := PayloadMap()["payload"]; ok {
		t.Error("PayloadMap() ran its Go payload")
	}
}

func TestCheckErrorsAreLoggedNotReturned(t *testing.T) {
	if n := CountWhere("no_such_table", 0); n != 0 {
		t.Errorf("a failing query returned %d, want the zero value", n)
	}
	if n := CountIn("nowhere"); n != 0 {
		t.Errorf("a database id without configuration returned %d", n)
	}
	AddTags([]Tag{{"s1", "first"}, {"s2", "second"}, {"s1", "same key as the first"}})
	if n := count(t, "select count(*) from tag where code in ('s1','s2')"); n != 0 {
		t.Errorf("%d rows of the failed batch were stored, want none", n)
	}
	ClearTables([]string{"scratch_a", "no_such_table"}, 0)
	if n := count(t, "select count(*) from scratch_a"); n != 2 {
		t.Errorf("the failed batch of tables left %d rows of 2 in scratch_a", n)
	}
	AddTags([]Tag{{"s3", "third"}})
	if n := count(t, "select count(*) from tag where code = 's3'"); n != 1 {
		t.Errorf("the good batch stored %d rows", n)
	}
}

func TestCheckInjectedNamesMustBeSQLNames(t *testing.T) {
	if n := CountWhere("public.customer", 3); n != 1 {
		t.Errorf(`CountWhere("public.customer", 3) = %d, want 1`, n)
	}
	// Spliced into the SQL, this name would count every row whatever minid says.
	if n := CountWhere("customer where id >= $1 or true --", 99); n != 0 {
		t.Errorf("CountWhere with SQL for a name returned %d, want the zero value", n)
	}
	// and this one would empty scratch_a.
	before := count(t, "select count(*) from scratch_a")
	ClearTables([]string{"scratch_a where n <> $1 or true --"}, 0)
	if n := count(t, "select count(*) from scratch_a"); n != before {
		t.Errorf("ClearTables with SQL for a name changed scratch_a from %d to %d rows", before, n)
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
