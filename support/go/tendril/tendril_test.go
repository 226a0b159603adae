package tendril

import (
	"errors"
	"io"
	"os"
	"strings"
	"testing"
)

func TestEnvName(t *testing.T) {
	cases := []struct {
		ids  []interface{}
		want string
	}{
		{[]interface{}{2}, "TENDRIL_DB_2"},
		{[]interface{}{"eu-west"}, "TENDRIL_DB_EU_WEST"},
		{[]interface{}{"eu", 7}, "TENDRIL_DB_EU_7"},
	}
	for _, c := range cases {
		if got := EnvName(c.ids...); got != c.want {
			t.Errorf("EnvName(%v) = %q, want %q", c.ids, got, c.want)
		}
	}
}

func TestGetDBHChoosesByID(t *testing.T) {
	os.Unsetenv("TENDRIL_DB_404")
	if _, err := GetDBH(404); err == nil || !strings.Contains(err.Error(), "TENDRIL_DB_404") {
		t.Fatalf("unconfigured id: err = %v, want one naming TENDRIL_DB_404", err)
	}
	os.Setenv("TENDRIL_DB_SALES", "dbname=sales")
	defer os.Unsetenv("TENDRIL_DB_SALES")
	a, err := GetDBH("sales")
	if err != nil {
		t.Fatal(err)
	}
	b, _ := GetDBH("sales")
	d, _ := GetDBH()
	if a != b {
		t.Error("a second call with the same id opened a new handle")
	}
	if a == d {
		t.Error("the id and the default database share a handle")
	}
}

func TestLogErrWritesToStandardError(t *testing.T) {
	r, w, _ := os.Pipe()
	saved := os.Stderr
	os.Stderr = w
	LogErr(errors.New("boom"), "Load() : stmt.Execute()")
	os.Stderr = saved
	w.Close()
	out, _ := io.ReadAll(r)
	if string(out) != "Load() : stmt.Execute(): boom\n" {
		t.Errorf("LogErr wrote %q", out)
	}
}
