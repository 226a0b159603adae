package trust

// The generated code against the real server where it used to fail its
// users: errors after the first rows, leaked connections, SQL with
// backslashes and quoted names, parameters named like its locals. The
// definition file has CRLF line ends.

import (
	"fmt"
	"io"
	"os"
	"strings"
	"testing"
)

// loggedBy runs f and returns what it logged: LogErr writes to standard error.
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

func TestCheckIterationErrorIsReturned(t *testing.T) {
	// The division fails at the third row (at the first for DivSingle),
	// after the query itself succeeded.
	calls := map[string]func() (interface{}, error){
		"DivList":       func() (interface{}, error) { return DivList() },
		"DivRecords":    func() (interface{}, error) { return DivRecords() },
		"DivSingle":     func() (interface{}, error) { return DivSingle() },
		"DivMap":        func() (interface{}, error) { return DivMap() },
		"DivMapOfLists": func() (interface{}, error) { return DivMapOfLists() },
	}
	for name, call := range calls {
		if got, err := call(); err == nil || !strings.Contains(err.Error(), "division by zero") {
			t.Errorf("%s() = %v, %v; want the division error", name, got, err)
		}
	}
	// A channel has no error to return once it runs: the error is logged
	// and the channel closed.
	var n int
	logged := loggedBy(t, func() {
		ch, err := DivStream()
		if err != nil {
			t.Errorf("DivStream(): %v", err)
			return
		}
		for range ch {
			n++
		}
	})
	if n != 2 || !strings.Contains(logged, "division by zero") {
		t.Errorf("DivStream() delivered %d values and logged %q; want 2 and the division error", n, logged)
	}
}

func TestCheckFailedBatchGivesItsConnectionBack(t *testing.T) {
	// The server takes 100 clients: a leaked connection per call would make
	// the later calls fail with "too many clients".
	for i := 1; i <= 150; i++ {
		err := AddToMissing([]Row{{N: i}})
		if err == nil || !strings.Contains(err.Error(), `relation "no_such_table" does not exist`) {
			t.Fatalf("call %d: %v; want its own error", i, err)
		}
	}
}

func TestCheckSQLReachesTheServerAsWritten(t *testing.T) {
	if n, err := OrderCount(); err != nil || n != 2 {
		t.Errorf(`OrderCount() = %d, %v; want the 2 rows of "Order"`, n, err)
	}
	if s, err := Escapes(); err != nil || s != "a\tb\\d2" {
		t.Errorf(`Escapes() = %q, %v; want "a\tb\\d2"`, s, err)
	}
	if s, err := EscapesIn("customer"); err != nil || s != "a\tb\\d3" {
		t.Errorf(`EscapesIn("customer") = %q, %v; want "a\tb\\d3"`, s, err)
	}
}

func TestCheckInjectedNamesMustBeSQLNames(t *testing.T) {
	for _, name := range []string{"customer", "public.customer", "_x", "A.b_1.C"} {
		if _, err := EscapesIn(name); err != nil && strings.Contains(err.Error(), "SQL name") {
			t.Errorf("EscapesIn(%q): %v; want the name accepted", name, err)
		}
	}
	for _, name := range []string{"", "x; drop table y", "a b", `"q"`, "2nd", "a.", ".a", "a..b", "a.1b",
		"t--", "t/*", "a-b", "a\nb", "tab\u00e9", "customer\x00"} {
		if _, err := EscapesIn(name); err == nil || err.Error() != fmt.Sprintf("%q is not an SQL name", name) {
			t.Errorf("EscapesIn(%q): %v; want the name rejected", name, err)
		}
	}
}

func TestCheckParametersMayTakeTheNamesOfGeneratedLocals(t *testing.T) {
	if n, err := Locals(1, 2, "abc", 4, 5, 6); err != nil || n != 21 {
		t.Errorf("Locals() = %d, %v; want 21", n, err)
	}
	if err := LocalsBatch([]Row{{N: 7}}); err != nil {
		t.Errorf("LocalsBatch(): %v", err)
	}
}
