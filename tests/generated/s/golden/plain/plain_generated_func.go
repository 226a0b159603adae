package plain

import (
    "tendril"
    "bytes"
    "database/sql"
    "encoding/json"
)

// the imports stay in use when every function has a Go payload
var _ = bytes.MinRead
var _ = sql.ErrNoRows
var _ = tendril.GetDBH
var _ = tendril.LogErr

func AddNote(body string ) {
    // S-01: tFuncReturnsVoid
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"AddNote() : tendril.GetDBH")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("insert into note (body) values ($1)")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"AddNote() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _, err = stmt.Exec(body)
    if err != nil {
        tendril.LogErr(err,"AddNote() : stmt.Execute()")
        return
    }
    return
}

func AddTags(tags []Tag ) {
    // S-02: tBatchInsertUpdate
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"AddTags() : tendril.GetDBH")
        return
    }
    trx, err := dbh.Begin()
    if err != nil {
        tendril.LogErr(err,"AddTags() : Begin transaction")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("insert into tag (code, label)")
    buf.WriteString(" values ($1, $2)")
    stmt, err := trx.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"AddTags() : trx.Prepare()")
        return
    }
    defer stmt.Close()
    for _, _pe := range( tags ) {
        _,err = stmt.Exec(_pe.Code,_pe.Label )
        if err != nil {
            trx.Rollback()
            tendril.LogErr(err,"AddTags() : stmt.Execute()")
            return
        }
    }
    err=trx.Commit()
    if err != nil {
        tendril.LogErr(err,"AddTags() : trx.Commit()")
        return
    }
    return
}

func CustomerById(id int ) ( _result Customer) {
    // S-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomerById() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined")
    buf.WriteString("  from customer")
    buf.WriteString(" where id = $1")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"CustomerById() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(id)
    if err != nil {
        tendril.LogErr(err,"CustomerById() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result.Id,&_result.Name,&_result.Email,&_result.Joined )
        if err != nil {
            tendril.LogErr(err,"CustomerById() : Result.Scan()")
            return
        }
    }
    return
}

func CustomerByIdJson(id int ) ( _result string) {
    // S-03b: tFuncReturnsSingle
    _innerResult:= CustomerById(id)
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"CustomerById() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func Customers() ( _result []Customer) {
    // S-04: tFuncReturnsList
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Customers() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined from customer order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"Customers() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"Customers() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re Customer
    for _rows.Next() {
        err = _rows.Scan(&_re.Id,&_re.Name,&_re.Email,&_re.Joined )
        if err != nil {
            tendril.LogErr(err,"Customers() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func CustomersJson() ( _result string) {
    // S-04b: tFuncReturnsList
    _innerResult:= Customers()
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Customers() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CustomersNamed(name string ) ( _result []Customer) {
    // S-04: tFuncReturnsList
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomersNamed() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined from customer where name = $1 order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"CustomersNamed() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(name)
    if err != nil {
        tendril.LogErr(err,"CustomersNamed() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re Customer
    for _rows.Next() {
        err = _rows.Scan(&_re.Id,&_re.Name,&_re.Email,&_re.Joined )
        if err != nil {
            tendril.LogErr(err,"CustomersNamed() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func CustomersNamedJson(name string ) ( _result string) {
    // S-04b: tFuncReturnsList
    _innerResult:= CustomersNamed(name)
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"CustomersNamed() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CustomerStream() ( _outchan chan Customer) {
    // S-05: tFuncReturnsChan
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomerStream() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined from customer order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"CustomerStream() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"CustomerStream() : stmt.Execute()")
        return
    }
    _outchan=make(chan Customer)
    go func() {
        defer _rows.Close()
        var _re Customer
        for _rows.Next() {
            if err := _rows.Scan(&_re.Id,&_re.Name,&_re.Email,&_re.Joined ); err != nil {
                tendril.LogErr(err,"CustomerStream() : Result.Scan()")
                break
            }
            _outchan <- _re
        }
        close(_outchan)
    }()
    return
}

// CustomerStreamJson:
// S-05b: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.

func ItemByCustomer() ( _result map[int]string) {
    // S-06: tFuncReturnsMap
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"ItemByCustomer() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select customer_id, item from orders order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"ItemByCustomer() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"ItemByCustomer() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk int
    var _rv string
    _result=make( map[int]string)
    for _rows.Next() {
        err = _rows.Scan(&_rk,&_rv)
        if err != nil {
            tendril.LogErr(err,"ItemByCustomer() : Result.Scan()")
            return
        }
        _result[_rk]=_rv
    }
    return
}

func ItemsByCustomer() ( _result map[int][]OrderLine) {
    // S-07: tFuncReturnsMapOfLists
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomer() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select customer_id, item, qty from orders order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomer() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomer() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk int
    var _rv OrderLine
    _result=make( map[int][]OrderLine)
    for _rows.Next() {
        err = _rows.Scan(&_rk,&_rv.Item,&_rv.Qty )
        if err != nil {
            tendril.LogErr(err,"ItemsByCustomer() : Result.Scan()")
            return
        }
        if _result[_rk] == nil {
            _result[_rk]=make( []OrderLine, 0, 1 )
        }
        _result[_rk]=append(_result[_rk],_rv)
    }
    return
}

func ItemsByCustomerJson() ( _result string) {
    // S-07b: tFuncReturnsMapOfLists
    _innerResult:= ItemsByCustomer()
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomer() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func ClearTables(tname []string, keep int  ) {
    // S-02: tBatchInsertUpdate
    var dbh *sql.DB
    var err error
    // S-09: tInjectionCheck
    for _, _sqlName := range tname {
        if err = tendril.CheckSQLName(_sqlName); err != nil {
            tendril.LogErr(err,"ClearTables() : tendril.CheckSQLName")
            return
        }
    }
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"ClearTables() : tendril.GetDBH")
        return
    }
    trx, err := dbh.Begin()
    if err != nil {
        tendril.LogErr(err,"ClearTables() : Begin transaction")
        return
    }
    for _, _tname := range( tname ) {
        var buf bytes.Buffer
        buf.WriteString("delete from ")
        buf.WriteString(_tname)
        buf.WriteString(" where n <> $1")
        _,err = trx.Exec( buf.String(), keep )
        if err != nil {
            trx.Rollback()
            tendril.LogErr(err,"ClearTables() : stmt.Execute()")
            return
        }
    }
    err=trx.Commit()
    if err != nil {
        tendril.LogErr(err,"ClearTables() : trx.Commit()")
        return
    }
    return
}

func CountWhere(tname string, minid int  ) ( _result int) {
    // S-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
    // S-09: tInjectionCheck
    for _, _sqlName := range []string{ tname } {
        if err = tendril.CheckSQLName(_sqlName); err != nil {
            tendril.LogErr(err,"CountWhere() : tendril.CheckSQLName")
            return
        }
    }
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CountWhere() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select count(*) from ")
    buf.WriteString(tname)
    buf.WriteString(" where id >= $1")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"CountWhere() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(minid)
    if err != nil {
        tendril.LogErr(err,"CountWhere() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result)
        if err != nil {
            tendril.LogErr(err,"CountWhere() : Result.Scan()")
            return
        }
    }
    return
}

func CountIn(db string ) ( _result int) {
    // S-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH(db)
    if err != nil {
        tendril.LogErr(err,"CountIn() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select count(*) from customer")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"CountIn() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"CountIn() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result)
        if err != nil {
            tendril.LogErr(err,"CountIn() : Result.Scan()")
            return
        }
    }
    return
}

func Evens(n int ) ( _result []int) {

    for i := 0; i < n; i += 2 {
        _result = append(_result, i)
    }
    return
}

func EvensJson(n int ) ( _result string) {
    // S-04b: tFuncReturnsList
    _innerResult:= Evens(n)
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Evens() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func PayloadMap() ( _result map[string]int) {
    // S-06: tFuncReturnsMap
    var dbh *sql.DB
    var err error
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"PayloadMap() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"PayloadMap() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"PayloadMap() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk string
    var _rv int
    _result=make( map[string]int)
    for _rows.Next() {
        err = _rows.Scan(&_rk,&_rv)
        if err != nil {
            tendril.LogErr(err,"PayloadMap() : Result.Scan()")
            return
        }
        _result[_rk]=_rv
    }
    return
}

