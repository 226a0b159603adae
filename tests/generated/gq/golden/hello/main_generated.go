package main

import (
    "bytes"
    "database/sql"
    _ "github.com/lib/pq"
    "fmt"
    "flag"
    "os"
)

// bytes stays in use when every function has a Go payload
var _ = bytes.MinRead

func Hello() ( _result string) {
    // GQ-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"Hello() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select 'hello'")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"Hello() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        LogErr(err,"Hello() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result)
        if err != nil {
            LogErr(err,"Hello() : Result.Scan()")
            return
        }
    }
    return
}

// log an error
func LogErr(err error, msg string) {
    fmt.Fprintf(os.Stderr, "%s:%s\n", msg, err)
}

var dbhandle *sql.DB=nil

// provide a connection to the database
func GetDBH() (dbh *sql.DB, err error) {
    if dbhandle == nil {
        dbhandle, err = sql.Open("postgres", "dbname='postgres' user='postgres' port=5432")
    }
    return dbhandle, err
}

// check that a table or column name to be spliced into SQL text is an SQL
// name: dot-separated parts, each an ASCII letter or underscore followed by
// ASCII letters, digits or underscores
func CheckSQLName(name string) error {
    partStart := true
    for i := 0; i < len(name); i++ {
        c := name[i]
        switch {
        case c == '_' || 'a' <= c && c <= 'z' || 'A' <= c && c <= 'Z':
            partStart = false
        case '0' <= c && c <= '9' && !partStart:
        case c == '.' && !partStart:
            partStart = true
        default:
            return fmt.Errorf("%q is not an SQL name", name)
        }
    }
    if partStart {
        return fmt.Errorf("%q is not an SQL name", name)
    }
    return nil
}

func main() {
    help := flag.Bool("help", false, "Show usage")
    flag.Parse()
    if *help {
        flag.Usage()
        return
    }
}


