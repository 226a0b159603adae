package quiet

// The generated Go functions against the real server: errors after the
// query succeeded, connections given back, SQL as written.

import (
	"strings"
	"testing"
)

func TestCheckIterationErrorIsReturned(t *testing.T) {
	if l, err := DivList(); err == nil || !strings.Contains(err.Error(), "division by zero") {
		t.Errorf("DivList() = %v, %v; want the division error", l, err)
	}
	if m, err := DivMap(); err == nil || !strings.Contains(err.Error(), "division by zero") {
		t.Errorf("DivMap() = %v, %v; want the division error", m, err)
	}
	// Not "No result returned": the first row failed.
	if n, err := DivSingle(); err == nil || !strings.Contains(err.Error(), "division by zero") {
		t.Errorf("DivSingle() = %v, %v; want the division error", n, err)
	}
}

func TestCheckSingleResultGivesItsConnectionBack(t *testing.T) {
	// The server takes 100 clients: rows left open would hold a connection
	// per call, and the later calls would fail with "too many clients".
	for i := 1; i <= 150; i++ {
		if _, err := TwoRows(); err == nil || err.Error() != "More than 1 result returned" {
			t.Fatalf("TwoRows() call %d: %v; want its own error", i, err)
		}
		if _, err := BadScan(); err == nil || !strings.Contains(err.Error(), "converting") {
			t.Fatalf("BadScan() call %d: %v; want its own scan error", i, err)
		}
	}
}

func TestCheckSQLReachesTheServerAsWritten(t *testing.T) {
	if s, err := Escapes(); err != nil || s != "a\tb\\d2" {
		t.Errorf(`Escapes() = %q, %v; want "a\tb\\d2"`, s, err)
	}
	if s, err := EscapesIn("customer"); err != nil || s != "a\tb\\d3" {
		t.Errorf(`EscapesIn("customer") = %q, %v; want "a\tb\\d3"`, s, err)
	}
	if (Empty{}).String() != "{}" {
		t.Errorf("Empty{}.String() = %q", Empty{}.String())
	}
}
