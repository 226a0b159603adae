package shop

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

func AddNote(body string ) (err error) {
    // SE-01: tFuncReturnsVoid
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"AddNote() : tendril.GetDBH")
        return err
    }
    var buf bytes.Buffer
    buf.WriteString("insert into note (body) values ($1)")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"AddNote() : dbh.Prepare()")
        return err
    }
    defer stmt.Close()
    _, err = stmt.Exec(body)
    if err != nil {
        tendril.LogErr(err,"AddNote() : stmt.Execute()")
        return err
    }
    return nil
}

func AddTags(tags []Tag ) (err error) {
    // SE-02: tBatchInsertUpdate
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"AddTags() : tendril.GetDBH")
        return err
    }
    trx, err := dbh.Begin()
    if err != nil {
        tendril.LogErr(err,"AddTags() : Begin transaction")
        return err
    }
    var buf bytes.Buffer
    buf.WriteString("insert into tag (code, label)")
    buf.WriteString(" values ($1, $2)")
    stmt, err := trx.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"AddTags() : trx.Prepare()")
        return err
    }
    defer stmt.Close()
    for _, _pe := range( tags ) {
        _,err = stmt.Exec(_pe.Code,_pe.Label )
        if err != nil {
            trx.Rollback()
            tendril.LogErr(err,"AddTags() : stmt.Execute()")
            return err
        }
    }
    err=trx.Commit()
    if err != nil {
        tendril.LogErr(err,"AddTags() : trx.Commit()")
        return err
    }
    return nil
}

func CustomerById(id int ) ( _result Customer, err error) {
    // SE-03: tFuncReturnsSingle
    var dbh *sql.DB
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

func CustomerByIdJson(id int ) ( _result string, err error ) {
    // SE-03b: tFuncReturnsSingle
    _innerResult,err:= CustomerById(id)
    if err != nil {
        tendril.LogErr(err,"CustomerByIdJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"CustomerById() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CustomerName(id int ) ( _result string, err error) {
    // SE-03: tFuncReturnsSingle
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomerName() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select name from customer where id = $1")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"CustomerName() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(id)
    if err != nil {
        tendril.LogErr(err,"CustomerName() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result)
        if err != nil {
            tendril.LogErr(err,"CustomerName() : Result.Scan()")
            return
        }
    }
    return
}

func Customers() ( _result []Customer, err error) {
    // SE-04: tFuncReturnsList
    var dbh *sql.DB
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

func CustomersJson() ( _result string, err error ) {
    // SE-04b: tFuncReturnsList
    _innerResult,err:= Customers()
    if err != nil {
        tendril.LogErr(err,"CustomersJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Customers() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CustomersNamed(name string ) ( _result []Customer, err error) {
    // SE-04: tFuncReturnsList
    var dbh *sql.DB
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

func CustomersNamedJson(name string ) ( _result string, err error ) {
    // SE-04b: tFuncReturnsList
    _innerResult,err:= CustomersNamed(name)
    if err != nil {
        tendril.LogErr(err,"CustomersNamedJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"CustomersNamed() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CustomerStream() ( _outchan chan Customer, err error) {
    // SE-05: tFuncReturnsChan
    var dbh *sql.DB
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
// SE-05b: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.

func ItemByCustomer() ( _result map[int]string, err error) {
    // SE-06: tFuncReturnsMap
    var dbh *sql.DB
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

func ItemsByCustomer() ( _result map[int][]OrderLine, err error) {
    // SE-07: tFuncReturnsMapOfLists
    var dbh *sql.DB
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

func ItemsByCustomerJson() ( _result string, err error ) {
    // SE-07b: tFuncReturnsMapOfLists
    _innerResult,err:= ItemsByCustomer()
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomerJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomer() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func ClearTables(tname []string, keep int  ) (err error) {
    // SE-02: tBatchInsertUpdate
    var dbh *sql.DB
    // SE-09: tInjectionCheck
    for _, _sqlName := range tname {
        if err = tendril.CheckSQLName(_sqlName); err != nil {
            tendril.LogErr(err,"ClearTables() : tendril.CheckSQLName")
            return err
        }
    }
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"ClearTables() : tendril.GetDBH")
        return err
    }
    trx, err := dbh.Begin()
    if err != nil {
        tendril.LogErr(err,"ClearTables() : Begin transaction")
        return err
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
            return err
        }
    }
    err=trx.Commit()
    if err != nil {
        tendril.LogErr(err,"ClearTables() : trx.Commit()")
        return err
    }
    return nil
}

func CountWhere(tname string, minid int  ) ( _result int, err error) {
    // SE-03: tFuncReturnsSingle
    var dbh *sql.DB
    // SE-09: tInjectionCheck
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

func CountWhereJson(tname string, minid int  ) ( _result string, err error ) {
    // SE-03b: tFuncReturnsSingle
    _innerResult,err:= CountWhere(tname,minid )
    if err != nil {
        tendril.LogErr(err,"CountWhereJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"CountWhere() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CountIn(db int ) ( _result int, err error) {
    // SE-03: tFuncReturnsSingle
    var dbh *sql.DB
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

func Double(n int ) ( _result int, err error) {

    _result = 2 * n
    return
}

func DoubleJson(n int ) ( _result string, err error ) {
    // SE-03b: tFuncReturnsSingle
    _innerResult,err:= Double(n)
    if err != nil {
        tendril.LogErr(err,"DoubleJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Double() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func Version() ( _result string, err error) {
    // SE-03: tFuncReturnsSingle
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Version() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select 'cvd-1'")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"Version() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        tendril.LogErr(err,"Version() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result)
        if err != nil {
            tendril.LogErr(err,"Version() : Result.Scan()")
            return
        }
    }
    return
}

func VersionJson() ( _result string, err error ) {
    // SE-03b: tFuncReturnsSingle
    _innerResult,err:= Version()
    if err != nil {
        tendril.LogErr(err,"VersionJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Version() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

