package store
//GO_SOURCE__IMPORT    "store"

import (
    "tendril"
    "bytes"
    "database/sql"
    "fmt"
    "strconv"
    "net/http"
    "encoding/json"
)

// the imports stay in use when every function has a Go payload or no
// function is a web service
var _ = bytes.MinRead
var _ = sql.ErrNoRows
var _ = fmt.Sprint
var _ = json.Marshal
var _ = tendril.GetDBH
var _ = tendril.LogErr

func RegisterWebServices(mux *http.ServeMux,verbosity int) {
    mux.HandleFunc("/test/api/store/customers", CustomersWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/customers ()")
        fmt.Println("    curl -sS -X POST  'http://localhost:8082/test/api/store/customers'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/customersnamed", CustomersNamedWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/customersnamed (name)")
        fmt.Println("    curl -sS -X POST -F 'name=X'  'http://localhost:8082/test/api/store/customersnamed'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/customerbyid", CustomerByIdWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/customerbyid (id)")
        fmt.Println("    curl -sS -X POST -F 'id=X'  'http://localhost:8082/test/api/store/customerbyid'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/itembycustomer", ItemByCustomerWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/itembycustomer (minqty)")
        fmt.Println("    curl -sS -X POST -F 'minqty=X'  'http://localhost:8082/test/api/store/itembycustomer'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/itemsbycustomer", ItemsByCustomerWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/itemsbycustomer ()")
        fmt.Println("    curl -sS -X POST  'http://localhost:8082/test/api/store/itemsbycustomer'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/heavier", HeavierWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/heavier (minqty,factor )")
        fmt.Println("    curl -sS -X POST -F 'minqty=X' -F 'factor=X'  'http://localhost:8082/test/api/store/heavier'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/addorder", AddOrderWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/addorder (customer,item,qty )")
        fmt.Println("    curl -sS -X POST -F 'customer=X' -F 'item=X' -F 'qty=X'  'http://localhost:8082/test/api/store/addorder'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/version", VersionWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/version ()")
        fmt.Println("    curl -sS -X POST  'http://localhost:8082/test/api/store/version'")
        fmt.Println()
    }
    mux.HandleFunc("/test/api/store/clearrows", ClearRowsWS)
    if verbosity>1 {
        fmt.Println("/test/api/store/clearrows (tname,n )")
        fmt.Println("    curl -sS -X POST -F 'tname=X' -F 'n=X'  'http://localhost:8082/test/api/store/clearrows'")
        fmt.Println()
    }
}

// WS-11: tWSFuncReturnsSingle
func CustomersWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("customers") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    _result,err:= CustomersJson()
    if err != nil {
        tendril.LogErr(err,"CustomersWS(..) calling  CustomersJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-11: tWSFuncReturnsSingle
func CustomersNamedWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("customersnamed") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    name := r.FormValue("name")
    _result,err:= CustomersNamedJson(name)
    if err != nil {
        tendril.LogErr(err,"CustomersNamedWS(..) calling  CustomersNamedJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-11: tWSFuncReturnsSingle
func CustomerByIdWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("customerbyid") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    // convert string to int
    id, err  := strconv.Atoi(r.FormValue("id"))
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    _result,err:= CustomerByIdJson(id)
    if err != nil {
        tendril.LogErr(err,"CustomerByIdWS(..) calling  CustomerByIdJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-11: tWSFuncReturnsSingle
func ItemByCustomerWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("itembycustomer") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    // convert string to int
    minqty, err  := strconv.Atoi(r.FormValue("minqty"))
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    _result,err:= ItemByCustomerJson(minqty)
    if err != nil {
        tendril.LogErr(err,"ItemByCustomerWS(..) calling  ItemByCustomerJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-11: tWSFuncReturnsSingle
func ItemsByCustomerWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("itemsbycustomer") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    _result,err:= ItemsByCustomerJson()
    if err != nil {
        tendril.LogErr(err,"ItemsByCustomerWS(..) calling  ItemsByCustomerJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-11: tWSFuncReturnsSingle
func HeavierWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("heavier") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    // convert string to int64
    minqty, err  := strconv.ParseInt(r.FormValue("minqty"),10, 64)
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    // convert string to float64
    factor, err  := strconv.ParseFloat(r.FormValue("factor"),64)
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    _result,err:= HeavierJson(minqty,factor )
    if err != nil {
        tendril.LogErr(err,"HeavierWS(..) calling  HeavierJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-10: tWSFuncReturnsVoid
func AddOrderWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("addorder") // trace line: remove it when the service is done
    var err error
    /* --- Retrieve param from request and optionally convert --- */
    // convert string to int
    customer, err  := strconv.Atoi(r.FormValue("customer"))
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    item := r.FormValue("item")
    // convert string to int
    qty, err  := strconv.Atoi(r.FormValue("qty"))
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    err= AddOrder(customer,item,qty )
    if err != nil {
        tendril.LogErr(err,"AddOrderWS(..) calling  AddOrder(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
}

// WS-11: tWSFuncReturnsSingle
func VersionWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("version") // trace line: remove it when the service is done
    /* --- Retrieve param from request and optionally convert --- */
    _result,err:= VersionJson()
    if err != nil {
        tendril.LogErr(err,"VersionWS(..) calling  VersionJson(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}

// WS-10: tWSFuncReturnsVoid
func ClearRowsWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("clearrows") // trace line: remove it when the service is done
    var err error
    /* --- Retrieve param from request and optionally convert --- */
    tname := r.FormValue("tname")
    // convert string to int
    n, err  := strconv.Atoi(r.FormValue("n"))
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    err= ClearRows(tname,n )
    if err != nil {
        tendril.LogErr(err,"ClearRowsWS(..) calling  ClearRows(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
}

func Customers() ( _result []Customer, err error) {
    // WS-04: tFuncReturnsList
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Customers() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name from customer order by id")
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
        err = _rows.Scan(&_re.Id,&_re.Name )
        if err != nil {
            tendril.LogErr(err,"Customers() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func CustomersJson() ( _result string, err error ) {
    // WS-04b: tFuncReturnsList
    _innerResult,err:= Customers()
    if err != nil {
        tendril.LogErr(err,"CustomersJson() : calling original func")
        return
    }
    if len(_innerResult)==0 {
        _result="[]"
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
    // WS-04: tFuncReturnsList
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomersNamed() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name from customer where name = $1 order by id")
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
        err = _rows.Scan(&_re.Id,&_re.Name )
        if err != nil {
            tendril.LogErr(err,"CustomersNamed() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func CustomersNamedJson(name string ) ( _result string, err error ) {
    // WS-04b: tFuncReturnsList
    _innerResult,err:= CustomersNamed(name)
    if err != nil {
        tendril.LogErr(err,"CustomersNamedJson() : calling original func")
        return
    }
    if len(_innerResult)==0 {
        _result="[]"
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

func CustomerById(id int ) ( _result Customer, err error) {
    // WS-03: tFuncReturnsSingle
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomerById() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name")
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
        err = _rows.Scan(&_result.Id,&_result.Name )
        if err != nil {
            tendril.LogErr(err,"CustomerById() : Result.Scan()")
            return
        }
    }
    return
}

func CustomerByIdJson(id int ) ( _result string, err error ) {
    // WS-03b: tFuncReturnsSingle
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

func ItemByCustomer(minqty int ) ( _result map[int]string, err error) {
    // WS-06: tFuncReturnsMap
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"ItemByCustomer() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select customer_id, item from orders where qty >= $1 order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"ItemByCustomer() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(minqty)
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

func ItemByCustomerJson(minqty int ) ( _result string, err error ) {
    // WS-06b: tFuncReturnsMap
    _innerResult,err:= ItemByCustomer(minqty)
    if err != nil {
        tendril.LogErr(err,"ItemByCustomerJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"ItemByCustomer() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func ItemsByCustomer() ( _result map[int][]OrderLine, err error) {
    // WS-07: tFuncReturnsMapOfLists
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
    // WS-07b: tFuncReturnsMapOfLists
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

func Heavier(minqty int64, factor float64  ) ( _result []string, err error) {
    // WS-04: tFuncReturnsList
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Heavier() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select item from orders")
    buf.WriteString(" where qty * $2::float8 >= $1")
    buf.WriteString(" order by id")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"Heavier() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(minqty,factor )
    if err != nil {
        tendril.LogErr(err,"Heavier() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re string
    for _rows.Next() {
        err = _rows.Scan(&_re)
        if err != nil {
            tendril.LogErr(err,"Heavier() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
}

func HeavierJson(minqty int64, factor float64  ) ( _result string, err error ) {
    // WS-04b: tFuncReturnsList
    _innerResult,err:= Heavier(minqty,factor )
    if err != nil {
        tendril.LogErr(err,"HeavierJson() : calling original func")
        return
    }
    if len(_innerResult)==0 {
        _result="[]"
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Heavier() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func AddOrder(customer int, item string, qty int  ) (err error) {
    // WS-01: tFuncReturnsVoid
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"AddOrder() : tendril.GetDBH")
        return err
    }
    var buf bytes.Buffer
    buf.WriteString("insert into orders (customer_id, item, qty) values ($1, $2, $3)")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"AddOrder() : dbh.Prepare()")
        return err
    }
    defer stmt.Close()
    _, err = stmt.Exec(customer,item,qty )
    if err != nil {
        tendril.LogErr(err,"AddOrder() : stmt.Execute()")
        return err
    }
    return nil
}

func AddOrderJson(customer int, item string, qty int  ) ( err error ) {
    // WS-01b: tFuncReturnsVoid
    return AddOrder(customer,item,qty )
}

func AddTags(tags []Tag ) (err error) {
    // WS-02: tBatchInsertUpdate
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

func CustomerStream() ( _outchan chan Customer, err error) {
    // WS-05: tFuncReturnsChan
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"CustomerStream() : tendril.GetDBH()")
        return
    }
    var buf bytes.Buffer
    buf.WriteString("select id, name from customer order by id")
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
            if err := _rows.Scan(&_re.Id,&_re.Name ); err != nil {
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
// WS-05b: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.

func CountIn(db int ) ( _result int, err error) {
    // WS-03: tFuncReturnsSingle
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

func CountInJson(db int ) ( _result string, err error ) {
    // WS-03b: tFuncReturnsSingle
    _innerResult,err:= CountIn(db)
    if err != nil {
        tendril.LogErr(err,"CountInJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"CountIn() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func Version() ( _result string, err error) {

    _result = "ws-1"
    return
}

func VersionJson() ( _result string, err error ) {
    // WS-03b: tFuncReturnsSingle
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

func ClearRows(tname string, n int  ) (err error) {
    // WS-01: tFuncReturnsVoid
    var dbh *sql.DB
    // WS-09: tInjectionCheck
    for _, _sqlName := range []string{ tname } {
        if err = tendril.CheckSQLName(_sqlName); err != nil {
            tendril.LogErr(err,"ClearRows() : tendril.CheckSQLName")
            return err
        }
    }
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"ClearRows() : tendril.GetDBH")
        return err
    }
    var buf bytes.Buffer
    buf.WriteString("delete from ")
    buf.WriteString(tname)
    buf.WriteString(" where n = $1")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"ClearRows() : dbh.Prepare()")
        return err
    }
    defer stmt.Close()
    _, err = stmt.Exec(n)
    if err != nil {
        tendril.LogErr(err,"ClearRows() : stmt.Execute()")
        return err
    }
    return nil
}

