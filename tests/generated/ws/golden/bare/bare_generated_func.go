package bare
//GO_SOURCE__IMPORT    "bare"

import (
    "tendril"
    "bytes"
    "database/sql"
    "fmt"
)

// the imports stay in use when every function has a Go payload or no
// function is a web service
var _ = bytes.MinRead
var _ = sql.ErrNoRows
var _ = fmt.Sprint
var _ = tendril.GetDBH
var _ = tendril.LogErr

func Labels() ( _result []string, err error) {
    // WS-04: tFuncReturnsList
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Labels() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select label from tag order by code")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"Labels() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"Labels() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re string
    for _rows.Next() {
        err = _rows.Scan(&_re)
        if err != nil {
            tendril.LogErr(err,"Labels() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func Answer() ( _result int, err error) {

    _result = 42
    return
}

func Members() ( _result []Member, err error) {
    // WS-04: tFuncReturnsList
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Members() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select name, joined from customer order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"Members() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"Members() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re Member
    for _rows.Next() {
        err = _rows.Scan(&_re.Name,&_re.Joined )
        if err != nil {
            tendril.LogErr(err,"Members() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}


