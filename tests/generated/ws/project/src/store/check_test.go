package store

// Checks of the generated web service: RegisterWebServices mounted on a
// loopback test server, over the seeded database.

import (
	"encoding/json"
	"io"
	"net/http"
	"net/http/httptest"
	"net/url"
	"os"
	"strings"
	"testing"

	"tendril"
)

func server(t *testing.T) *httptest.Server {
	t.Helper()
	mux := http.NewServeMux()
	RegisterWebServices(mux, 1)
	srv := httptest.NewServer(mux)
	t.Cleanup(srv.Close)
	return srv
}

// call posts the form to the route below the server and returns the status,
// the content type and the body.
func call(t *testing.T, srv *httptest.Server, route string, form url.Values) (int, string, string) {
	t.Helper()
	resp, err := http.PostForm(srv.URL+route, form)
	if err != nil {
		t.Fatal(err)
	}
	defer resp.Body.Close()
	body, err := io.ReadAll(resp.Body)
	if err != nil {
		t.Fatal(err)
	}
	return resp.StatusCode, resp.Header.Get("Content-Type"), string(body)
}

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

func TestCheckJSONAnswers(t *testing.T) {
	srv := server(t)

	status, ctype, body := call(t, srv, "/test/api/store/customers", nil)
	var list []map[string]interface{}
	if status != 200 || ctype != "application/json" || json.Unmarshal([]byte(body), &list) != nil {
		t.Fatalf("customers: %d %q %q", status, ctype, body)
	}
	if len(list) != 3 || list[0]["id"] != 1.0 || list[2]["name"] != "Cid" {
		t.Errorf("customers: %q, want 3 records under the names id and name", body)
	}

	// The parameters come as URL query as well as form data.
	resp, err := http.Get(srv.URL + "/test/api/store/customerbyid?id=2")
	if err != nil {
		t.Fatal(err)
	}
	got, _ := io.ReadAll(resp.Body)
	resp.Body.Close()
	if resp.StatusCode != 200 || string(got) != `{"id":2,"name":"Bob"}` {
		t.Errorf("customerbyid?id=2: %d %q", resp.StatusCode, got)
	}

	if _, _, body := call(t, srv, "/test/api/store/heavier", url.Values{"minqty": {"6"}, "factor": {"1.5"}}); body != `["plum","fig"]` {
		t.Errorf("heavier(6, 1.5) = %q, want the items whose qty*1.5 >= 6", body)
	}
	if _, _, body := call(t, srv, "/test/api/store/itemsbycustomer", nil); !strings.HasPrefix(body, `{"1":[{"item":"apple","qty":2},{"item":"pear","qty":1},`) {
		t.Errorf("itemsbycustomer = %q", body)
	}
	if _, _, body := call(t, srv, "/test/api/store/version", nil); body != `"ws-1"` {
		t.Errorf("version = %q", body)
	}
}

func TestCheckEmptyAnswers(t *testing.T) {
	srv := server(t)
	if status, _, body := call(t, srv, "/test/api/store/customersnamed", url.Values{"name": {"nobody"}}); status != 200 || body != "[]" {
		t.Errorf("customersnamed(nobody): %d %q, want the empty array", status, body)
	}
	if status, _, body := call(t, srv, "/test/api/store/itembycustomer", url.Values{"minqty": {"100"}}); status != 200 || body != "{}" {
		t.Errorf("itembycustomer(100): %d %q, want the empty object", status, body)
	}
}

func TestCheckBadParameterIsNotPassedOn(t *testing.T) {
	srv := server(t)
	status, _, body := call(t, srv, "/test/api/store/customerbyid", url.Values{"id": {"two"}})
	if status != 400 || body != "bad value of the request parameter \"id\"\n" {
		t.Errorf("customerbyid(two): %d %q, want 400 naming the parameter", status, body)
	}

	before := count(t, "select count(*) from orders")
	status, _, body = call(t, srv, "/test/api/store/addorder", url.Values{"customer": {"1"}, "item": {"lime"}, "qty": {"lots"}})
	if status != 400 || body != "bad value of the request parameter \"qty\"\n" {
		t.Errorf("addorder(qty=lots): %d %q, want 400 naming the parameter", status, body)
	}
	if n := count(t, "select count(*) from orders"); n != before {
		t.Errorf("addorder with a bad qty stored a row (%d rows, before %d)", n, before)
	}

	status, _, body = call(t, srv, "/test/api/store/addorder", url.Values{"customer": {"3"}, "item": {"lime"}, "qty": {"4"}})
	if status != 200 || body != "" || count(t, "select count(*) from orders where item = 'lime' and qty = 4") != 1 {
		t.Errorf("addorder(3, lime, 4): %d %q, want an empty answer and the row stored", status, body)
	}
	// An error of the function itself, a customer id outside integer: the
	// client learns nothing of the database.
	status, _, body = call(t, srv, "/test/api/store/addorder", url.Values{"customer": {"9999999999"}, "item": {"x"}, "qty": {"1"}})
	if status != 500 || body != "Internal Server Error\n" {
		t.Errorf("addorder(9999999999): %d %q, want 500 with a generic body", status, body)
	}
}

func TestCheckInjectedNameFromTheRequest(t *testing.T) {
	srv := server(t)
	// Spliced into the SQL, this name would empty scratch_a.
	before := count(t, "select count(*) from scratch_a")
	status, _, body := call(t, srv, "/test/api/store/clearrows", url.Values{"tname": {"scratch_a where n <> $1 or true --"}, "n": {"0"}})
	if status != 500 || body != "Internal Server Error\n" {
		t.Errorf("clearrows with SQL for a name: %d %q, want 500 with a generic body", status, body)
	}
	if n := count(t, "select count(*) from scratch_a"); n != before {
		t.Errorf("clearrows with SQL for a name changed scratch_a from %d to %d rows", before, n)
	}

	status, _, body = call(t, srv, "/test/api/store/clearrows", url.Values{"tname": {"public.scratch_b"}, "n": {"3"}})
	if status != 200 || body != "" || count(t, "select count(*) from scratch_b") != 0 {
		t.Errorf("clearrows(public.scratch_b, 3): %d %q, want an empty answer and the row deleted", status, body)
	}
}

func TestCheckRoutesAndVerbosity(t *testing.T) {
	register := func(verbosity int) string {
		r, w, err := os.Pipe()
		if err != nil {
			t.Fatal(err)
		}
		stdout := os.Stdout
		os.Stdout = w
		RegisterWebServices(http.NewServeMux(), verbosity)
		os.Stdout = stdout
		w.Close()
		out, _ := io.ReadAll(r)
		return string(out)
	}
	if out := register(1); out != "" {
		t.Errorf("verbosity 1 printed %q", out)
	}
	out := register(2)
	routes := []string{"customers", "customersnamed", "customerbyid", "itembycustomer", "itemsbycustomer", "heavier", "addorder", "version", "clearrows", "divlist"}
	lines := strings.Split(out, "\n")
	if len(lines) != 3*len(routes)+1 {
		t.Fatalf("verbosity 2 printed %d lines, want 3 per route:\n%s", len(lines)-1, out)
	}
	for i, r := range routes {
		if !strings.HasPrefix(lines[3*i], "/test/api/store/"+r+" (") || lines[3*i+2] != "" {
			t.Errorf("route %d printed %q / %q", i, lines[3*i], lines[3*i+2])
		}
	}
	want := "    curl -sS -X POST -F 'customer=X' -F 'item=X' -F 'qty=X'  'http://localhost:8082/test/api/store/addorder'"
	if lines[3*6] != "/test/api/store/addorder (customer,item,qty )" || lines[3*6+1] != want {
		t.Errorf("addorder printed\n%q\n%q", lines[3*6], lines[3*6+1])
	}

	// Functions without funcWebservice get no route.
	srv := server(t)
	if status, _, _ := call(t, srv, "/test/api/store/countin", url.Values{"db": {"2"}}); status != 404 {
		t.Errorf("countin answered %d, want 404", status)
	}
}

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

func TestCheckErrorsStayOnTheServer(t *testing.T) {
	srv := server(t)
	// The division fails at the third row: no partial list with status 200,
	// and the error goes to the log, not to the client.
	var status int
	var body string
	logged := loggedBy(t, func() { status, _, body = call(t, srv, "/test/api/store/divlist", nil) })
	if status != 500 || body != "Internal Server Error\n" {
		t.Errorf("divlist: %d %q, want 500 with a generic body", status, body)
	}
	if !strings.Contains(logged, "division by zero") {
		t.Errorf("divlist logged %q, want the division error", logged)
	}
	logged = loggedBy(t, func() {
		status, _, body = call(t, srv, "/test/api/store/addorder", url.Values{"customer": {"9999999999"}, "item": {"x"}, "qty": {"1"}})
	})
	if status != 500 || strings.Contains(body, "pq") || !strings.Contains(logged, "out of range") {
		t.Errorf("addorder(9999999999): %d %q, logged %q; want 500, the database's error only in the log", status, body, logged)
	}
}
