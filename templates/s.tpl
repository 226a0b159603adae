«/*
Configuration of the s template: every generated function returns its result
but no error value. Errors are only logged, and the function then returns
with whatever result it has, so the callers have to check the outcome of
their actions in some other way (an empty result, the state of the database).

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
                    its error and returns without touching the database
  import func       the import block of NAME_generated_func.go
  import test       the import block of NAME_generated_test.go
  import type       the import block of NAME_generated_type.go; empty unless a
                    definition declares it, for record members of other
                    packages: import type ( "time" "database/sql" )

"tendril" is the import path of the support package that holds GetDBH,
LogErr and CheckSQLName (support/go/tendril, placed at GOPATH/src/tendril);
change the func list here when it lives under another path. A function with
the flag returnJson gets a JSON wrapper, which needs import func
( "encoding/json" ).
*/»
«/*prefix
lookup dbhgetter = "tendril.GetDBH"
lookup errlogger = "tendril.LogErr"
lookup sqlnamechecker = "tendril.CheckSQLName"
import func (
    "tendril"
    "bytes"
    "database/sql"
)
import test (
    "fmt"
    "testing"
)

*/»
«/*
Start of the template: the record types, the functions and, when a function
has run code, the tests.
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

import (
«range .ImportList.func»    «.»
«end»)

// the imports stay in use when every function has a Go payload
«range .ImportList.func»«if eq .Name "bytes"»var _ = bytes.MinRead
«end»«if eq .Name "database/sql"»var _ = sql.ErrNoRows
«end»«end»«if .Lookup.dbhgetter»var _ = «.Lookup.dbhgetter»
«end»«if .Lookup.errlogger»var _ = «.Lookup.errlogger»
«end»«template "tFuncList" .FuncList»
«if .GenerateRunCodeFlag»//FILE:«.Directory»«.Name»_generated_test.go
package «.Package»

import (
«range .ImportList.test»    «.»
«end»)
«range .ImportList.test»«if eq .Name "fmt"»
// fmt stays in use when no test prints a result
var _ = fmt.Sprint
«end»«end»«template "tTestCode" .»«end»
«/* beans: the record types */»
«define "tBeanList"»«range .»
type «.Name» struct {
«template "tBeanMemberList" .BeanMemberList»}
«end»«end»
«define "tBeanMemberList"»«range .»    «.N» «.T»
«end»«end»
«/* parameters: declarations and argument lists */»
«define "tParamList"»«range .»«.N» «.T»«.S» «end»«end»
«define "tNameOnlyParamList"»«range .»«.N»«.S»«end»«end»
«/* methods: one function per definition function, by kind */»
«define "tFuncList"»«range .»«if .BatchParamFlag»«template "tBatchInsertUpdate" .»«else»«if .ReturnsVoidFlag»«template "tFuncReturnsVoid" .»«else»«template "tFuncReturnsNonVoid" .»«end»«end»«end»«end»
«define "tFuncReturnsNonVoid"»«if .ReturnsMapOfListsFlag»«template "tFuncReturnsMapOfLists" .»«else»«if .ReturnsMapFlag»«template "tFuncReturnsMap" .»«else»«if .ReturnsListFlag»«template "tFuncReturnsList" .»«else»«if .ReturnsChanFlag»«template "tFuncReturnsChan" .»«else»«template "tFuncReturnsSingle" .»«end»«end»«end»«end»«end»
«define "tFuncReturnsVoid"»
func «.Name»(«template "tParamList" .AllParamList») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // S-01: tFuncReturnsVoid
    var dbh *sql.DB
    var err error
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»")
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
    _, err = stmt.Exec(«template "tNameOnlyParamList" .QueryParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
        return
    }
    return
«end»}
«end»
«define "tBatchInsertUpdate"»
func «.Name»(«template "tParamList" .AllParamList») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // S-02: tBatchInsertUpdate
    var dbh *sql.DB
    var err error
«template "tInjectionCheck" .»    dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»")
        return
    }
    trx, err := dbh.Begin()
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : Begin transaction")
        return
    }
«if eq .BatchParamType "injection"»    for _, _«.BatchParamName» := range( «.BatchParamName» ) {
        var buf bytes.Buffer
«range .PayloadSqlInjected»        buf.WriteString(«.»)
«end»        _,err = trx.Exec( buf.String()«if .QueryParamList», «template "tNameOnlyParamList" .QueryParamList»«end» )
        if err != nil {
            trx.Rollback()
            «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
            return
        }
    }
«else»    var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»    buf.WriteString(«.»)
«end»«else»«range .PayloadSql»    buf.WriteString("«.»")
«end»«end»    stmt, err := trx.Prepare( buf.String() )
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : trx.Prepare()")
        return
    }
    defer stmt.Close()
    for _, _pe := range( «.BatchParamName» ) {
        _,err = stmt.Exec(«range .BatchParamBean.BeanMemberList»_pe.«.N»«.S»«end»)
        if err != nil {
            trx.Rollback()
            «.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
            return
        }
    }
«end»    err=trx.Commit()
    if err != nil {
        «.Lookup.errlogger»(err,"«.Name»() : trx.Commit()")
        return
    }
    return
«end»}
«end»
«define "tFuncReturnsSingle"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // S-03: tFuncReturnsSingle
    var dbh *sql.DB
    var err error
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string) {
    // S-03b: tFuncReturnsSingle
    _innerResult:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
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
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // S-04: tFuncReturnsList
    var dbh *sql.DB
    var err error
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string) {
    // S-04b: tFuncReturnsList
    _innerResult:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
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
func «.Name»(«template "tParamList" .AllParamList») ( _outchan «.ReturnType») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // S-05: tFuncReturnsChan
    var dbh *sql.DB
    var err error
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
«if .Flag.returnJson»
// «.Name»Json:
// S-05b: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.
«end»«end»
«define "tFuncReturnsMap"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType») {
    // S-06: tFuncReturnsMap
    var dbh *sql.DB
    var err error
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
}
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string) {
    // S-06b: tFuncReturnsMap
    _innerResult:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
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
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // S-07: tFuncReturnsMapOfLists
    var dbh *sql.DB
    var err error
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string) {
    // S-07b: tFuncReturnsMapOfLists
    _innerResult:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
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
«define "tInjectionCheck"»«if .HasInjectionParamFlag»    // S-09: tInjectionCheck
    for _, _sqlName := range «if eq .BatchParamType "injection"»«.BatchParamName»«else»[]string{ «template "tNameOnlyParamList" .InjectionParamList» }«end» {
        if err = «.Lookup.sqlnamechecker»(_sqlName); err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.sqlnamechecker»")
            return
        }
    }
«end»«end»
«/* test code: one test per function with run code, one JSON test per JSON wrapper */»
«define "tTestCode"»«range .FuncList»«if .GenerateRunCodeFlag»
func Test«.Name»(t *testing.T) {
    // S-08: tTestCode
«.PayloadRun»
«if .BatchParamFlag»    «.Name»(«template "tNameOnlyParamList" .AllParamList»)
«else»«if .ReturnsVoidFlag»    «.Name»(«template "tNameOnlyParamList" .AllParamList»)
«else»    _result := «.Name»(«template "tNameOnlyParamList" .AllParamList»)
«if .ReturnsChanFlag»    for _rv := range _result {
        fmt.Printf("%v\n",_rv)
    }
«else»    fmt.Printf("%v\n",_result)
«end»«end»«end»«if .NoPayloadRunPSFlag»    // no payloadrunPS given
«else»«.PayloadRunPS»
«end»}
«end»«if .Flag.returnJson»«if .BatchParamFlag»«else»«if .ReturnsVoidFlag»«else»«if .ReturnsChanFlag»«else»«if .GenerateRunCodeFlag»
func Test«.Name»Json(t *testing.T) {
    // S-08: tTestCode
«.PayloadRun»
    _result := «.Name»Json(«template "tNameOnlyParamList" .AllParamList»)
    fmt.Printf("%v\n",_result)
}
«else»«if not .AllParamList»
func Test«.Name»Json(t *testing.T) {
    // S-08: tTestCode
    _result := «.Name»Json()
    fmt.Printf("%v\n",_result)
}
«end»«end»«end»«end»«end»«end»«end»«end»
