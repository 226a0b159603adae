// Package tendril is the support package of the Go code that cvdgen
// generates: GetDBH hands out database handles and LogErr logs errors. The
// generated functions call them through the lookups dbhgetter and errlogger.
package tendril

import (
	"database/sql"
	"fmt"
	"os"
	"strings"
	"sync"

	_ "github.com/lib/pq" // registers the "postgres" driver
)

// EnvPrefix begins the name of the environment variable that holds the
// connection string of a database chosen by id.
const EnvPrefix = "TENDRIL_DB_"

var (
	mu      sync.Mutex
	handles = map[string]*sql.DB{}
)

// GetDBH returns the handle of a PostgreSQL database, opened on the first
// call and shared by all later calls with the same ids.
//
// Without ids it is the database that the standard PostgreSQL environment
// variables describe (PGHOST, PGPORT, PGUSER, PGPASSWORD, PGDATABASE and the
// others that lib/pq reads). The generated code passes the values of a
// function's dbid (int) and dbidstring (string) parameters as ids; they
// choose a configured database: the environment variable EnvName(ids...),
// for example TENDRIL_DB_2 for the id 2 or TENDRIL_DB_EU for "eu", holds its
// connection string (key=value pairs or a postgres:// URL), and the standard
// variables fill in whatever that string leaves out. An id without such a
// variable is an error.
func GetDBH(dbids ...interface{}) (*sql.DB, error) {
	key, conn := "", ""
	if len(dbids) > 0 {
		key = EnvName(dbids...)
		conn = os.Getenv(key)
		if conn == "" {
			return nil, fmt.Errorf("tendril: no database configured for id %v: set %s", dbids, key)
		}
	}
	mu.Lock()
	defer mu.Unlock()
	if dbh, ok := handles[key]; ok {
		return dbh, nil
	}
	dbh, err := sql.Open("postgres", conn)
	if err != nil {
		return nil, err
	}
	handles[key] = dbh
	return dbh, nil
}

// EnvName is the name of the environment variable that configures the
// database of the given ids: EnvPrefix followed by the ids in their default
// form, joined by "_", with letters in upper case and every character other
// than a letter, a digit or "_" replaced by "_".
func EnvName(dbids ...interface{}) string {
	parts := make([]string, len(dbids))
	for i, id := range dbids {
		parts[i] = fmt.Sprint(id)
	}
	name := strings.ToUpper(strings.Join(parts, "_"))
	return EnvPrefix + strings.Map(func(r rune) rune {
		if r >= 'A' && r <= 'Z' || r >= '0' && r <= '9' || r == '_' {
			return r
		}
		return '_'
	}, name)
}

// LogErr writes the message and the error to standard error as one line.
func LogErr(err error, msg string) {
	fmt.Fprintf(os.Stderr, "%s: %v\n", msg, err)
}
