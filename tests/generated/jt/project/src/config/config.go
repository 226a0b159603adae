// Package config is the project package that the code of the jt template
// calls: GetDBH, LogErr and CheckSQLName, handed on to the support package
// tendril. It counts the errors it logs, so that tests can tell logged
// errors from returned ones.
package config

import (
	"database/sql"
	"sync"

	"tendril"
)

var (
	mu     sync.Mutex
	logged int
)

// GetDBH returns the database handle of tendril.GetDBH.
func GetDBH(dbids ...interface{}) (*sql.DB, error) {
	return tendril.GetDBH(dbids...)
}

// CheckSQLName returns the error of tendril.CheckSQLName: the name is not an
// SQL name that may be spliced into SQL text.
func CheckSQLName(name string) error {
	return tendril.CheckSQLName(name)
}

// LogErr logs the error with tendril.LogErr and counts it.
func LogErr(err error, msg string) {
	mu.Lock()
	logged++
	mu.Unlock()
	tendril.LogErr(err, msg)
}

// Logged is the number of errors logged so far.
func Logged() int {
	mu.Lock()
	defer mu.Unlock()
	return logged
}
