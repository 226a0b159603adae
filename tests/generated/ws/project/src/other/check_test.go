package other

// The definition sets its own baseurl; its only function is a web service
// without result and without a JSON wrapper.

import (
	"net/http"
	"net/http/httptest"
	"net/url"
	"testing"

	"tendril"
)

func TestCheckRoutesUnderTheDefinitionsBaseURL(t *testing.T) {
	mux := http.NewServeMux()
	RegisterWebServices(mux, 0)
	srv := httptest.NewServer(mux)
	defer srv.Close()

	resp, err := http.PostForm(srv.URL+"/v2/other/touch", url.Values{"body": {"written through /v2"}})
	if err != nil {
		t.Fatal(err)
	}
	resp.Body.Close()
	if resp.StatusCode != 200 {
		t.Errorf("/v2/other/touch answered %d", resp.StatusCode)
	}
	dbh, err := tendril.GetDBH()
	if err != nil {
		t.Fatal(err)
	}
	var n int
	if err := dbh.QueryRow("select count(*) from note where body = 'written through /v2'").Scan(&n); err != nil || n != 1 {
		t.Errorf("notes written through the route: %d, %v", n, err)
	}

	resp, err = http.PostForm(srv.URL+"/test/api/other/touch", url.Values{"body": {"x"}})
	if err != nil {
		t.Fatal(err)
	}
	resp.Body.Close()
	if resp.StatusCode != 404 {
		t.Errorf("the default base URL answered %d, want 404", resp.StatusCode)
	}
}
