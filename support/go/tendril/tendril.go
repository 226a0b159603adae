// Package tendril is the support package of the Go code that cvdgen
// generates: GetDBH hands out database handles, LogErr logs errors and
// CheckSQLName vets the table and column names that a function splices into
// its SQL. The generated functions call them through the lookups dbhgetter,
// errlogger and sqlnamechecker.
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

// CheckSQLName returns an error unless name is an SQL name that can stand
// unquoted in SQL text: one or more parts separated by dots, each an ASCII
// letter or underscore followed by ASCII letters, digits or underscores
// (customer, public.customer, order_line2). The generated functions call it
// for every value of an injection parameter before they build their SQL, so
// that a caller can choose a table or a column but cannot add SQL of its own.
func CheckSQLName(name string) error {
	if !isSQLName(name) {
		return fmt.Errorf("tendril: %q is not an SQL name", name)
	}
	return nil
}

func isSQLName(name string) bool {
	partStart := true // at the start of the text or right after a dot
	for i := 0; i < len(name); i++ {
		c := name[i]
		switch {
		case c == '_' || 'a' <= c && c <= 'z' || 'A' <= c && c <= 'Z':
			partStart = false
		case '0' <= c && c <= '9' && !partStart:
		case c == '.' && !partStart:
			partStart = true
		default:
			return false
		}
	}
	return !partStart
}
