// Package tendril, as small as a project's own support package may be: only
// the two functions that the lookups dbhgetter and errlogger name. The
// generated code of every template is built and tested against it.
package tendril

import (
	"database/sql"
	"fmt"
	"os"
	"strings"
	"sync"

	_ "github.com/lib/pq"
)

var (
	mu      sync.Mutex
	handles = map[string]*sql.DB{}
)

// GetDBH opens the database of the PG* variables, or with ids the one whose
// connection string is in TENDRIL_DB_<ids joined by _>; the pool has no
// limit, so a leaked connection shows as the server refusing clients.
func GetDBH(dbids ...interface{}) (*sql.DB, error) {
	conn := ""
	if len(dbids) > 0 {
		name := strings.ToUpper(strings.Trim(strings.Join(strings.Fields(fmt.Sprint(dbids...)), "_"), "[]"))
		key := "TENDRIL_DB_" + name
		if conn = os.Getenv(key); conn == "" {
			return nil, fmt.Errorf("no database configured: set %s", key)
		}
	}
	mu.Lock()
	defer mu.Unlock()
	if dbh := handles[conn]; dbh != nil {
		return dbh, nil
	}
	dbh, err := sql.Open("postgres", conn)
	if err == nil {
		handles[conn] = dbh
	}
	return dbh, err
}

// LogErr writes one line to standard error.
func LogErr(err error, msg string) {
	fmt.Fprintf(os.Stderr, "%s: %v\n", msg, err)
}
