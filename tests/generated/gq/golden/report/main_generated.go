package main

import (
    "bytes"
    "database/sql"
    _ "github.com/lib/pq"
    "fmt"
    "flag"
    "os"
    "time"
    "encoding/json"
)

// bytes stays in use when every function has a Go payload
var _ = bytes.MinRead

type Customer struct {
    Id int
    Name string
    Email sql.NullString
    Joined time.Time
}

type OrderLine struct {
    Item string
    Qty int
}

type Tag struct {
    Code string
    Label string
}

func AddNote(body string ) {
    // GQ-01: tFuncReturnsVoid
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"AddNote() : GetDBH")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("insert into note (body) values ($1)")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"AddNote() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _, err = stmt.Exec(body)
    if err != nil {
        LogErr(err,"AddNote() : stmt.Execute()")
        return
    }
    return
}

func AddTags(tags []Tag ) {
    // GQ-02: tBatchInsertUpdate
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"AddTags() : GetDBH")
        return
    }
    trx, err := dbh.Begin()
    if err != nil {
        LogErr(err,"AddTags() : Begin transaction")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("insert into tag (code, label)")
    buf.WriteString(" values ($1, $2)")
    stmt, err := trx.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"AddTags() : trx.Prepare()")
        return
    }
    defer stmt.Close()
    for _, _pe := range( tags ) {
        _,err = stmt.Exec(_pe.Code,_pe.Label )
        if err != nil {
            trx.Rollback()
            LogErr(err,"AddTags() : stmt.Execute()")
            return
        }
    }
    err=trx.Commit()
    if err != nil {
        LogErr(err,"AddTags() : trx.Commit()")
        return
    }
    return
}

func CustomerById(id int ) ( _result Customer) {
    // GQ-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"CustomerById() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined from customer where id = $1")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"CustomerById() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(id)
    if err != nil {
        LogErr(err,"CustomerById() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result.Id,&_result.Name,&_result.Email,&_result.Joined )
        if err != nil {
            LogErr(err,"CustomerById() : Result.Scan()")
            return
        }
    }
    return
}

func Customers() ( _result []Customer) {
    // GQ-04: tFuncReturnsList
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"Customers() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined from customer order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"Customers() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        LogErr(err,"Customers() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re Customer
    for _rows.Next() {
        err = _rows.Scan(&_re.Id,&_re.Name,&_re.Email,&_re.Joined )
        if err != nil {
            LogErr(err,"Customers() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func CustomersJson() ( _result string) {
    // GQ-04b: tFuncReturnsList
    _innerResult:= Customers()
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        LogErr(err,"Customers() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func CustomerStream() ( _outchan chan Customer) {
    // GQ-05: tFuncReturnsChan
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"CustomerStream() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name, email, joined from customer order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"CustomerStream() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        LogErr(err,"CustomerStream() : stmt.Execute()")
        return
    }
    _outchan=make(chan Customer)
    go func() {
        defer _rows.Close()
        var _re Customer
        for _rows.Next() {
            if err := _rows.Scan(&_re.Id,&_re.Name,&_re.Email,&_re.Joined ); err != nil {
                LogErr(err,"CustomerStream() : Result.Scan()")
                break
            }
            _outchan <- _re
        }
        close(_outchan)
    }()
    return
}

// CustomerStreamJson:
// GQ-05: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.

func ItemByCustomer() ( _result map[int]string) {
    // GQ-06: tFuncReturnsMap
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"ItemByCustomer() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select customer_id, item from orders order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"ItemByCustomer() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        LogErr(err,"ItemByCustomer() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk int
    var _rv string
    _result=make( map[int]string)
    for _rows.Next() {
        err = _rows.Scan(&_rk,&_rv)
        if err != nil {
            LogErr(err,"ItemByCustomer() : Result.Scan()")
            return
        }
        _result[_rk]=_rv
    }
    return
}

func ItemsByCustomer() ( _result map[int][]OrderLine) {
    // GQ-07: tFuncReturnsMapOfLists
    var dbh *sql.DB
    var err error
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"ItemsByCustomer() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select customer_id, item, qty from orders order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"ItemsByCustomer() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query()
    if err != nil {
        LogErr(err,"ItemsByCustomer() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk int
    var _rv OrderLine
    _result=make( map[int][]OrderLine)
    for _rows.Next() {
        err = _rows.Scan(&_rk,&_rv.Item,&_rv.Qty )
        if err != nil {
            LogErr(err,"ItemsByCustomer() : Result.Scan()")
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
    // GQ-07b: tFuncReturnsMapOfLists
    _innerResult:= ItemsByCustomer()
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        LogErr(err,"ItemsByCustomer() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func ClearTables(tname []string, keep int  ) {
    // GQ-02: tBatchInsertUpdate
    var dbh *sql.DB
    var err error
    // GQ-09: tInjectionCheck
    for _, _sqlName := range tname {
        if err = CheckSQLName(_sqlName); err != nil {
            LogErr(err,"ClearTables() : CheckSQLName")
            return
        }
    }
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"ClearTables() : GetDBH")
        return
    }
    trx, err := dbh.Begin()
    if err != nil {
        LogErr(err,"ClearTables() : Begin transaction")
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
            LogErr(err,"ClearTables() : stmt.Execute()")
            return
        }
    }
    err=trx.Commit()
    if err != nil {
        LogErr(err,"ClearTables() : trx.Commit()")
        return
    }
    return
}

func CountWhere(tname string, minid int  ) ( _result int) {
    // GQ-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
    // GQ-09: tInjectionCheck
    for _, _sqlName := range []string{ tname } {
        if err = CheckSQLName(_sqlName); err != nil {
            LogErr(err,"CountWhere() : CheckSQLName")
            return
        }
    }
    dbh,err= GetDBH()
    if err != nil {
        LogErr(err,"CountWhere() : GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select count(*) from ")
    buf.WriteString(tname)
    buf.WriteString(" where id >= $1")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        LogErr(err,"CountWhere() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(minid)
    if err != nil {
        LogErr(err,"CountWhere() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(&_result)
        if err != nil {
            LogErr(err,"CountWhere() : Result.Scan()")
            return
        }
    }
    return
}

func Constants() ( _result map[string]int) {

    _result = map[string]int{"answer": 42}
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
        dbhandle, err = sql.Open("postgres", "dbname='cvd_gq' user='cvdgen' password='cvdgen-pw'")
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
    {
        // RUN : AddNote ------------------------------------------------

    body := "written by the report program"

        AddNote(body)
    }
    {
        // RUN : Customers ------------------------------------------------

    fmt.Println("listing customers")

        Customers()
    }
    {
        // RUN : CustomerStream ------------------------------------------------

        CustomerStream()
    }
}
