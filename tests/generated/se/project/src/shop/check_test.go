package shop

// Checks of the generated functions against the seeded database: real rows,
// real errors, real transactions.

import (
	"encoding/json"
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

func TestCheckRecordsWithNullStringAndTime(t *testing.T) {
	all, err := Customers()
	if err != nil || len(all) != 3 {
		t.Fatalf("Customers() = %v, %v; want 3 rows", all, err)
	}
	ann, bob := all[0], all[1]
	if ann.Id != 1 || ann.Name != "Ann" || !ann.Email.Valid || ann.Email.String != "ann@example.org" {
		t.Errorf("first row %+v", ann)
	}
	if !ann.Joined.Equal(time.Date(2024, 1, 2, 3, 4, 5, 0, time.UTC)) {
		t.Errorf("Ann joined %v", ann.Joined)
	}
	if bob.Name != "Bob" || bob.Email.Valid {
		t.Errorf("Bob's NULL email read as %+v", bob.Email)
	}

	one, err := CustomerById(3)
	if err != nil || one.Name != "Cid" || !one.Joined.Equal(time.Date(2022, 12, 31, 23, 59, 59, 0, time.UTC)) {
		t.Errorf("CustomerById(3) = %+v, %v", one, err)
	}
	none, err := CustomerById(99)
	if err != nil || none.Id != 0 || none.Name != "" {
		t.Errorf("CustomerById(99) = %+v, %v; want the zero record and no error", none, err)
	}
	if name, err := CustomerName(1); err != nil || name != "Ann" {
		t.Errorf("CustomerName(1) = %q, %v", name, err)
	}
}

func TestCheckMaps(t *testing.T) {
	last, err := ItemByCustomer()
	if err != nil {
		t.Fatal(err)
	}
	want := map[int]string{1: "kiwi", 2: "plum", 3: "fig"}
	if len(last) != len(want) {
		t.Errorf("ItemByCustomer() = %v, want %v", last, want)
	}
	for k, v := range want {
		if last[k] != v {
			t.Errorf("ItemByCustomer()[%d] = %q, want %q (the later row wins)", k, last[k], v)
		}
	}

	lists, err := ItemsByCustomer()
	if err != nil {
		t.Fatal(err)
	}
	ann := []OrderLine{{"apple", 2}, {"pear", 1}, {"kiwi", 3}}
	if len(lists) != 3 || len(lists[1]) != len(ann) {
		t.Fatalf("ItemsByCustomer() = %v", lists)
	}
	for i := range ann {
		if lists[1][i] != ann[i] {
			t.Errorf("ItemsByCustomer()[1] = %v, want %v in query order", lists[1], ann)
		}
	}
}

func TestCheckChannelDeliversEveryRow(t *testing.T) {
	ch, err := CustomerStream()
	if err != nil {
		t.Fatal(err)
	}
	time.Sleep(100 * time.Millisecond) // a late reader still gets every row
	var ids []int
	for c := range ch {
		ids = append(ids, c.Id)
	}
	if len(ids) != 3 || ids[0] != 1 || ids[1] != 2 || ids[2] != 3 {
		t.Errorf("CustomerStream() delivered ids %v, want [1 2 3]", ids)
	}
}

func TestCheckBatchIsOneTransaction(t *testing.T) {
	bad := []Tag{{"b1", "first"}, {"b2", "second"}, {"b1", "same key as the first"}}
	if err := AddTags(bad); err == nil {
		t.Fatal("AddTags with a repeated key returned no error")
	}
	if n := count(t, "select count(*) from tag where code in ('b1','b2')"); n != 0 {
		t.Errorf("%d rows of the failed batch were stored, want none", n)
	}
	if err := AddTags([]Tag{{"g1", "one"}, {"g2", "two"}}); err != nil {
		t.Fatal(err)
	}
	if n := count(t, "select count(*) from tag where code in ('g1','g2')"); n != 2 {
		t.Errorf("%d rows of the good batch stored, want 2", n)
	}
}

func TestCheckInjectionAndDatabaseID(t *testing.T) {
	if n, err := CountWhere("customer", 2); err != nil || n != 2 {
		t.Errorf(`CountWhere("customer", 2) = %d, %v; want 2`, n, err)
	}
	if n, err := CountWhere("archived_customer", 0); err != nil || n != 1 {
		t.Errorf(`CountWhere("archived_customer", 0) = %d, %v; want 1`, n, err)
	}
	if _, err := CountWhere("no_such_table", 0); err == nil {
		t.Error("a query on a missing table returned no error")
	}
	// TENDRIL_DB_2 names the second database, which holds one customer.
	if n, err := CountIn(2); err != nil || n != 1 {
		t.Errorf("CountIn(2) = %d, %v; want 1 from the second database", n, err)
	}
	if _, err := CountIn(5); err == nil || !strings.Contains(err.Error(), "TENDRIL_DB_5") {
		t.Errorf("CountIn(5) without a configured database: err = %v", err)
	}
}

func TestCheckInjectedNamesMustBeSQLNames(t *testing.T) {
	if n, err := CountWhere("public.customer", 2); err != nil || n != 2 {
		t.Errorf(`CountWhere("public.customer", 2) = %d, %v; want 2`, n, err)
	}
	// Spliced into the SQL, the second name would count every row whatever minid says.
	for _, name := range []string{"customer; drop table customer", "customer where id >= $1 or true --", ""} {
		if n, err := CountWhere(name, 99); err == nil || !strings.Contains(err.Error(), "is not an SQL name") {
			t.Errorf("CountWhere(%q, 99) = %d, %v; want the name rejected", name, n, err)
		}
	}
	if n := count(t, "select count(*) from customer"); n != 3 {
		t.Errorf("customer holds %d rows, want 3", n)
	}

	// Spliced in, the second name would empty scratch_a: no element runs
	// when one of them is not a name.
	a, b := count(t, "select count(*) from scratch_a"), count(t, "select count(*) from scratch_b")
	err := ClearTables([]string{"scratch_b", "scratch_a where n <> $1 or true --"}, 0)
	if err == nil || !strings.Contains(err.Error(), "is not an SQL name") {
		t.Errorf("ClearTables with a bad name: err = %v, want the name rejected", err)
	}
	if a2, b2 := count(t, "select count(*) from scratch_a"), count(t, "select count(*) from scratch_b"); a2 != a || b2 != b {
		t.Errorf("the rejected batch changed scratch_a %d -> %d, scratch_b %d -> %d", a, a2, b, b2)
	}
}

func TestCheckJSONWrappers(t *testing.T) {
	if s, err := CustomersNamedJson("nobody"); err != nil || s != "null" {
		t.Errorf(`CustomersNamedJson("nobody") = %q, %v; want "null"`, s, err)
	}
	s, err := CustomersJson()
	var back []Customer
	if err != nil || json.Unmarshal([]byte(s), &back) != nil || len(back) != 3 || back[2].Name != "Cid" {
		t.Errorf("CustomersJson() = %q, %v", s, err)
	}
	if s, err := ItemsByCustomerJson(); err != nil || !strings.HasPrefix(s, `{"1":[{"Item":"apple","Qty":2},`) {
		t.Errorf("ItemsByCustomerJson() = %q, %v", s, err)
	}
	if s, err := DoubleJson(21); err != nil || s != "42" {
		t.Errorf("DoubleJson(21) = %q, %v", s, err)
	}
	if s, err := VersionJson(); err != nil || s != `"cvd-1"` {
		t.Errorf("VersionJson() = %q, %v", s, err)
	}
}

func TestCheckBatchOfInjectedTables(t *testing.T) {
	if err := ClearTables([]string{"scratch_a", "no_such_table"}, 0); err == nil {
		t.Fatal("ClearTables over a missing table returned no error")
	}
	if n := count(t, "select count(*) from scratch_a"); n != 2 {
		t.Errorf("the failed batch left %d rows of 2 in scratch_a", n)
	}
	if err := ClearTables([]string{"scratch_a", "scratch_b"}, 2); err != nil {
		t.Fatal(err)
	}
	if a, b := count(t, "select count(*) from scratch_a"), count(t, "select count(*) from scratch_b"); a != 1 || b != 0 {
		t.Errorf("after ClearTables(.., 2): scratch_a %d rows (want 1), scratch_b %d (want 0)", a, b)
	}
}
