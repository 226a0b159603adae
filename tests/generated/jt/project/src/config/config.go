// Package config, as small as a project's own may be: only the two functions
// that the lookups dbhgetter and errlogger of the jt template name.
package config

import (
	"database/sql"
	"fmt"
	"os"
	"sync"

	_ "github.com/lib/pq"
)

var (
	once sync.Once
	dbh  *sql.DB
	err  error
)

// GetDBH opens the database of the PG* variables once.
func GetDBH(dbids ...interface{}) (*sql.DB, error) {
	once.Do(func() { dbh, err = sql.Open("postgres", "") })
	return dbh, err
}

// LogErr writes one line to standard error.
func LogErr(err error, msg string) {
	fmt.Fprintf(os.Stderr, "%s: %v\n", msg, err)
}
