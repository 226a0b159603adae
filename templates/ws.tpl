«/*
Configuration of the ws template: the functions of the se template (each
returns its result together with an error value and logs each error) and,
for the functions with the flag funcWebservice, an HTTP web service over
them, plus TypeScript fragments for a browser client.

The prefix block below is read in front of every definition file that this
template handles, so its statements are the project-wide defaults; a
definition file replaces a lookup by setting it again and changes an import
list with its own import and unimport statements.

  lookup dbhgetter  the function that returns a *sql.DB and an error; it is
                    called with the values of the function's dbid and
                    dbidstring parameters, in their order
  lookup errlogger  the function that logs an error with a message text
  lookup sqlnamechecker
                    the function that returns an error unless its string
                    argument is an SQL name (dot-separated parts, each a
                    letter or underscore followed by letters, digits or
                    underscores); a function calls it for every value of an
                    injection parameter before it builds its SQL, and logs
                    and returns its error without touching the database, so
                    a web service answers a request whose injected name is
                    not an SQL name with status 500
  lookup baseurl    the first part of every route and of every URL in the
                    TypeScript text: BASEURL/PACKAGE/FUNCTIONNAME_IN_LOWER_CASE
  import func       the import block of NAME_generated_func.go; "net/http"
                    joins it when a function has the flag funcWebservice,
                    "encoding/json" when one has funcJson or funcWebservice
  import test       the import block of NAME_generated_test.go
  import type       the import block of NAME_generated_type.go; empty unless a
                    definition declares it, for record members of other
                    packages: import type ( "time" "database/sql" )

Flags of a function:
  funcJson          a JSON wrapper NAMEJson (for a function without result
                    it only passes the error on)
  funcWebservice    a handler NAMEWS, its route in RegisterWebServices and a
                    method of the TypeScript client; a function with a
                    result also needs funcJson, since the handler sends the
                    wrapper's text. Parameters of the types int, int64 and
                    float64 are converted with strconv: add
                    import func ( "strconv" ) to such a definition.

NAME_generated_copy_pastable.txt holds, for copying into a browser client,
the methods of a client class that keeps an Angular-style HTTP client in
this.http, and a class per record. Go types other than int, float32,
float64 and string keep their Go names there (int64, time.Time): the
client declares them, e.g. type int64 = number.

"tendril" is the import path of the support package that holds GetDBH,
LogErr and CheckSQLName (support/go/tendril, placed at GOPATH/src/tendril);
change both lists here when it lives under another path.
*/»
«/*prefix
lookup dbhgetter = "tendril.GetDBH"
lookup errlogger = "tendril.LogErr"
lookup sqlnamechecker = "tendril.CheckSQLName"
lookup baseurl = "/test/api"
import func (
    "tendril"
    "bytes"
    "database/sql"
    "fmt"
)
import test (
    "tendril"
    "fmt"
    "testing"
)

*/»
«/*
Start of the template: the record types, the functions with the web
service, the tests when a function has run code, and the TypeScript text.
*/»
//FILE:«.Directory»«.Name»_generated_type.go
package «.Package»
«if .ImportList.type»
import (
«range .ImportList.type»    «.»
«end»)
«end»«template "tBeanList" .BeanList»
//FILE:«.Directory»«.Name»_generated_func.go
package «.Package»
//GO_SOURCE__IMPORT    "«.PackageCompletePath»"

import (
«range .ImportList.func»«if ne .Name "net/http"»«if ne .Name "encoding/json"»    «.»
«end»«end»«end»«if .Flag.funcWebservice»    "net/http"
    "encoding/json"
«else»«range .ImportList.func»«if eq .Name "net/http"»    «.»
«end»«end»«if .Flag.funcJson»    "encoding/json"
«else»«range .ImportList.func»«if eq .Name "encoding/json"»    «.»
«end»«end»«end»«end»)

// the imports stay in use when every function has a Go payload or no
// function is a web service
«range .ImportList.func»«if eq .Name "bytes"»var _ = bytes.MinRead
«end»«if eq .Name "database/sql"»var _ = sql.ErrNoRows
«end»«if eq .Name "fmt"»var _ = fmt.Sprint
«end»«end»«if .Flag.funcWebservice»var _ = json.Marshal
«else»«if .Flag.funcJson»var _ = json.Marshal
«end»«end»«if .Lookup.dbhgetter»var _ = «.Lookup.dbhgetter»
«end»«if .Lookup.errlogger»var _ = «.Lookup.errlogger»
«end»«if .Flag.funcWebservice»
func RegisterWebServices(mux *http.ServeMux,verbosity int) {
«range .FuncList»«if .Flag.funcWebservice»    mux.HandleFunc("«.Lookup.baseurl»/«.Package»/«.Namelc»", «.Name»WS)
    if verbosity>1 {
        fmt.Println("«.Lookup.baseurl»/«.Package»/«.Namelc» («template "tNameOnlyParamList" .AllParamList»)")
        fmt.Println("    curl -sS -X POST«range .AllParamList» -F '«.N»=X'«end»  'http://localhost:8082«.Lookup.baseurl»/«.Package»/«.Namelc»'")
        fmt.Println()
    }
«end»«end»}
«end»«template "tWSFuncList" .FuncList»«template "tFuncList" .FuncList»
«if .GenerateRunCodeFlag»//FILE:«.Directory»«.Name»_generated_test.go
package «.Package»

import (
«range .ImportList.test»    «.»
«end»)
«range .ImportList.test»«if eq .Name "fmt"»
// fmt stays in use when no test prints a result
var _ = fmt.Sprint
«end»«end»«template "tTestCode" .»«end»
//FILE:«.Directory»«.Name»_generated_copy_pastable.txt
// Functions -------------------------------------------------------------
«template "tTsFuncList" .FuncList»
// Beans -----------------------------------------------------------------
«template "tTsBeanList" .BeanList»
«/* beans: the record types */»
«define "tBeanList"»«range .»
type «.Name» struct {
«template "tBeanMemberList" .BeanMemberList»}
«end»«end»
«define "tBeanMemberList"»«range .»    «.N» «.T»  `json:"«.Nlc»"`
«end»«end»
«/* parameters: declarations and argument lists */»
«define "tParamList"»«range .»«.N» «.T»«.S» «end»«end»
«define "tNameOnlyParamList"»«range .»«.N»«.S»«end»«end»
«/* methods: one function per definition function, by kind */»
«define "tFuncList"»«range .»«if .BatchParamFlag»«template "tBatchInsertUpdate" .»«else»«if .ReturnsVoidFlag»«template "tFuncReturnsVoid" .»«else»«template "tFuncReturnsNonVoid" .»«end»«end»«end»«end»
«define "tFuncReturnsNonVoid"»«if .ReturnsMapOfListsFlag»«template "tFuncReturnsMapOfLists" .»«else»«if .ReturnsMapFlag»«template "tFuncReturnsMap" .»«else»«if .ReturnsListFlag»«template "tFuncReturnsList" .»«else»«if .ReturnsChanFlag»«template "tFuncReturnsChan" .»«else»«template "tFuncReturnsSingle" .»«end»«end»«end»«end»«end»
«define "tFuncReturnsVoid"»
func «.Name»(«template "tParamList" .AllParamList») (err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-01: tFuncReturnsVoid
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»")
        return err
    }
    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : dbh.Prepare()")
        return err
    }
    defer stmt.Close()
    _, err = stmt.Exec(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return err
    }
    return nil
«end»}
«if .Flag.funcJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( err error ) {
    // WS-01b: tFuncReturnsVoid
    return «.Name»(«template "tNameOnlyParamList" .AllParamList»)
}
«end»«end»
«define "tBatchInsertUpdate"»
func «.Name»(«template "tParamList" .AllParamList») (err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-02: tBatchInsertUpdate
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»")
        return err
    }
    trx, err := dbh.Begin()
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : Begin transaction")
        return err
    }
«if eq .BatchParamType "injection"»    for _, _«.BatchParamName» := range( «.BatchParamName» ) {
        var buf bytes.Buffer
«range .PayloadSqlInjected»        buf.WriteString(«.»)
«end»        _,err = trx.Exec( buf.String()«if .QueryParamList», «template "tNameOnlyParamList" .QueryParamList»«end» )
        if err != nil {
            trx.Rollback()
            «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
            return err
        }
    }
«else»    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := trx.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : trx.Prepare()")
        return err
    }
    defer stmt.Close()
    for _, _pe := range( «.BatchParamName» ) {
        _,err = stmt.Exec(«range .BatchParamBean.BeanMemberList»_pe.«.N»«.S»«end»)
        if err != nil {
            trx.Rollback()
            «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
            return err
        }
    }
«end»    err=trx.Commit()
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : trx.Commit()")
        return err
    }
    return nil
«end»}
«end»
«define "tFuncReturnsSingle"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-03: tFuncReturnsSingle
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
        return
    }
    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    if _rows.Next() {
        err = _rows.Scan(«if .ReturnTypeIsBuiltinGoType»&_result«else»«range .ReturnBean.BeanMemberList»&_result.«.N»«.S»«end»«end»)
        if err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : Result.Scan()")
            return
        }
    }
    return
«end»}
«if .Flag.funcJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // WS-03b: tFuncReturnsSingle
    _innerResult,err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»Json() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}
«end»«end»
«define "tFuncReturnsList"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-04: tFuncReturnsList
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
        return
    }
    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _re «.ReturnListType»
    for _rows.Next() {
        err = _rows.Scan(«if .ReturnTypeIsBuiltinGoType»&_re«else»«range .ReturnBean.BeanMemberList»&_re.«.N»«.S»«end»«end»)
        if err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : Result.Scan()")
            return
        }
        _result=append(_result,_re)
    }
    return
«end»}
«if .Flag.funcJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // WS-04b: tFuncReturnsList
    _innerResult,err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»Json() : calling original func")
        return
    }
    if len(_innerResult)==0 {
        _result="[]"
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}
«end»«end»
«define "tFuncReturnsChan"»
func «.Name»(«template "tParamList" .AllParamList») ( _outchan «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-05: tFuncReturnsChan
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
        return
    }
    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return
    }
    _outchan=make(chan «.ReturnChanType»)
    go func() {
        defer _rows.Close()
        var _re «.ReturnChanType»
        for _rows.Next() {
            if err := _rows.Scan(«if .ReturnTypeIsBuiltinGoType»&_re«else»«range .ReturnBean.BeanMemberList»&_re.«.N»«.S»«end»«end»); err != nil {
                «.Lookup.errlogger»(err,"«.Name»() : Result.Scan()")
                break
            }
            _outchan <- _re
        }
        close(_outchan)
    }()
    return
«end»}
«if .Flag.funcJson»
// «.Name»Json:
// WS-05b: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.
«end»«end»
«define "tFuncReturnsMap"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-06: tFuncReturnsMap
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
        return
    }
    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk «.ReturnMapKeyType»
    var _rv «.ReturnMapValueType»
    _result=make( «.ReturnType»)
    for _rows.Next() {
        err = _rows.Scan(&_rk,«if .ReturnTypeIsBuiltinGoType»&_rv«else»«range .ReturnBean.BeanMemberList»&_rv.«.N»«.S»«end»«end»)
        if err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : Result.Scan()")
            return
        }
        _result[_rk]=_rv
    }
    return
«end»}
«if .Flag.funcJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // WS-06b: tFuncReturnsMap
    _innerResult,err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»Json() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}
«end»«end»
«define "tFuncReturnsMapOfLists"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // WS-07: tFuncReturnsMapOfLists
    var dbh *sql.DB
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
        return
    }
    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : dbh.Prepare()")
        return
    }
    defer stmt.Close()
    _rows, err := stmt.Query(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return
    }
    defer _rows.Close()
    var _rk «.ReturnMapKeyType»
    var _rv «.ReturnMapValueType»
    _result=make( «.ReturnType»)
    for _rows.Next() {
        err = _rows.Scan(&_rk,«if .ReturnTypeIsBuiltinGoType»&_rv«else»«range .ReturnBean.BeanMemberList»&_rv.«.N»«.S»«end»«end»)
        if err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : Result.Scan()")
            return
        }
        if _result[_rk] == nil {
            _result[_rk]=make( []«.ReturnMapValueType», 0, 1 )
        }
        _result[_rk]=append(_result[_rk],_rv)
    }
    return
«end»}
«if .Flag.funcJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // WS-07b: tFuncReturnsMapOfLists
    _innerResult,err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»Json() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}
«end»«end»
«/* injection: the check of the names that a function splices into its SQL */»
«define "tInjectionCheck"»«if .HasInjectionParamFlag»    // WS-09: tInjectionCheck
    for _, _sqlName := range «if eq .BatchParamType "injection"»«.BatchParamName»«else»[]string{ «template "tNameOnlyParamList" .InjectionParamList» }«end» {
        if err = «.Lookup.sqlnamechecker»(_sqlName); err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.sqlnamechecker»")
            return«if .ReturnsVoidFlag» err«else»«if .BatchParamFlag» err«end»«end»
        }
    }
«end»«end»
«/* web service: the handlers and the reading of their parameters */»
«define "tWSFuncList"»«range .»«if .Flag.funcWebservice»«if .ReturnsVoidFlag»«template "tWSFuncReturnsVoid" .»«else»«template "tWSFuncReturnsNonVoid" .»«end»«end»«end»«end»
«define "tWSFuncReturnsNonVoid"»«if .ReturnsChanFlag»«template "tWSFuncReturnsChan" .»«else»«template "tWSFuncReturnsSingle" .»«end»«end»
«define "tWSFuncReturnsChan"»
ERROR: tWSFuncReturnsChan is not allowed!
«end»
«define "tWSFuncReturnsVoid"»
// WS-10: tWSFuncReturnsVoid
func «.Name»WS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("«.Namelc»") // trace line: remove it when the service is done
    var err error
«template "tRequestParamConversion" .AllParamList»    err= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»WS(..) calling  «.Name»(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
}
«end»
«define "tWSFuncReturnsSingle"»
// WS-11: tWSFuncReturnsSingle
func «.Name»WS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("«.Namelc»") // trace line: remove it when the service is done
«template "tRequestParamConversion" .AllParamList»    _result,err:= «.Name»Json(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»WS(..) calling  «.Name»Json(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
    w.Header().Set("Content-Type", "application/json")
    w.Write([]byte(_result))
}
«end»
«define "tRequestParamConversion"»    /* --- Retrieve param from request and optionally convert --- */
«range .»«if eq .T "int"»    // convert string to int
    «.N», err  := strconv.Atoi(r.FormValue("«.N»"))
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
«end»«if eq .T "int64"»    // convert string to int64
    «.N», err  := strconv.ParseInt(r.FormValue("«.N»"),10, 64)
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
«end»«if eq .T "float64"»    // convert string to float64
    «.N», err  := strconv.ParseFloat(r.FormValue("«.N»"),64)
    if err != nil {
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
«end»«if eq .T "string"»    «.N» := r.FormValue("«.N»")
«end»«end»«end»
«/* test code: one test per function with run code */»
«define "tTestCode"»«range .FuncList»«if .GenerateRunCodeFlag»
func Test«.Name»(t *testing.T) {
    // WS-08: tTestCode
«.PayloadRun»
«if .BatchParamFlag»    err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"Executing Test«.Name»")
    }
«else»«if .ReturnsVoidFlag»    err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"Executing Test«.Name»")
    }
«else»    _result, err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"Executing Test«.Name»")
    } else {
«if .ReturnsChanFlag»        for _rv := range _result {
            fmt.Printf("%v\n",_rv)
        }
«else»        fmt.Printf("%v\n",_result)
«end»    }
«end»«end»«if .NoPayloadRunPSFlag»    // no payloadrunPS given: an error fails the test
    if err != nil {
        t.Errorf("Executing Test«.Name» %v",err)
    }
«else»«.PayloadRunPS»
«end»}
«end»«end»«end»
«/* TypeScript: client methods for the web-service functions, classes for the records */»
«define "tTsFuncList"»«range .»«if .Flag.funcWebservice»«if .ReturnsVoidFlag»«template "tTsFuncReturnsVoid" .»«else»«template "tTsFuncReturnsNonVoid" .»«end»«end»«end»«end»
«define "tTsFuncReturnsVoid"»
// WS-13: tTsFuncReturnsVoid
«.Namelc»(«range .QueryParamList»«.N»:«template "toTsType" .T»«.S»«end») {
    let urlParams = new URLSearchParams()
«range .QueryParamList»    urlParams.append('«.N»',«.N»«template "toTsString" .T»)
«end»    // this.http.post('/api/«.Package»/«.Namelc»',urlParams).subscribe(
    this.http.post('«.Lookup.baseurl»/«.Package»/«.Namelc»',urlParams).subscribe(
        _data => {
            // no data
        },
        error => {
            console.log(JSON.stringify(error.json()))
        }
    )
}
«end»
«define "tTsFuncReturnsNonVoid"»
// WS-14: tTsFuncReturnsNonVoid
«.Namelc»(«range .QueryParamList»«.N»:«template "toTsType" .T»«.S»«end») {
    let urlParams = new URLSearchParams()
«range .QueryParamList»    urlParams.append('«.N»',«.N»«template "toTsString" .T»)
«end»    // this.http.post('/api/«.Package»/«.Namelc»',urlParams).subscribe(
    this.http.post('«.Lookup.baseurl»/«.Package»/«.Namelc»',urlParams).subscribe(
        _data => {
«if .ReturnsListFlag»            let _result:Array<«template "toTsType" .ReturnListType»>=new Array<«template "toTsType" .ReturnListType»>()
            for (let _element of _data.json()) {
«if .ReturnTypeIsBuiltinGoType»                _result.push(_element)
«else»                _result.push(new «.ReturnListType»( _element ))
«end»            }
«else»«if .ReturnsMapOfListsFlag»            var _result:{ [key: «template "toTsType" .ReturnMapKeyType»]: Array<«template "toTsType" .ReturnMapValueType»> }
«else»«if .ReturnsMapFlag»            var _result:{ [key: «template "toTsType" .ReturnMapKeyType»]: «template "toTsType" .ReturnMapValueType» }
«else»            var _result:«template "toTsType" .ReturnType»
«end»«end»            _result=_data
«end»            // TODO: this.yourVariable=_result
        },
        error => {
            console.log(JSON.stringify(error.json()))
        }
    )
}
«end»
«define "tTsBeanList"»«range .»
// WS-12: tTsBeanList
export class «.Name»  {
«template "tTsBeanMemberList" .BeanMemberList»    constructor( jsonInput ) {
«range .BeanMemberList»        this.«.Nlc»=jsonInput.«.Nlc»
«end»    }
};
«end»«end»
«define "tTsBeanMemberList"»«range .»    «.Nlc»:«template "toTsType" .T»
«end»«end»
«define "toTsType"»«if eq . "int"»number«else»«if eq . "float32"»number«else»«if eq . "float64"»number«else»«if eq . "date"»TBD«else»«.»«end»«end»«end»«end»«end»
«define "toTsString"»«if eq . "string"» «else».toString()«end»«end»
