«/*
Configuration of the se template: every generated function returns its result
together with an error value, and logs each error before it returns it.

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
                    and returns its error without touching the database
  import func       the import block of NAME_generated_func.go
  import test       the import block of NAME_generated_test.go
  import type       the import block of NAME_generated_type.go; empty unless a
                    definition declares it, for record members of other
                    packages: import type ( "time" "database/sql" )

"tendril" is the import path of the support package that holds GetDBH,
LogErr and CheckSQLName (support/go/tendril, placed at GOPATH/src/tendril);
change both lists here when it lives under another path. A function with the
flag returnJson gets a JSON wrapper, which needs import func ( "encoding/json" ).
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
    "tendril"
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
func «.Name»(«template "tParamList" .AllParamList») (err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-01: tFuncReturnsVoid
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
«end»
«define "tBatchInsertUpdate"»
func «.Name»(«template "tParamList" .AllParamList») (err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-02: tBatchInsertUpdate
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-03: tFuncReturnsSingle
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // SE-03b: tFuncReturnsSingle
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-04: tFuncReturnsList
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // SE-04b: tFuncReturnsList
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
«define "tFuncReturnsChan"»
func «.Name»(«template "tParamList" .AllParamList») ( _outchan «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-05: tFuncReturnsChan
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
«if .Flag.returnJson»
// «.Name»Json:
// SE-05b: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.
«end»«end»
«define "tFuncReturnsMap"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-06: tFuncReturnsMap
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // SE-06b: tFuncReturnsMap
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // SE-07: tFuncReturnsMapOfLists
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
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string, err error ) {
    // SE-07b: tFuncReturnsMapOfLists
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
«define "tInjectionCheck"»«if .HasInjectionParamFlag»    // SE-09: tInjectionCheck
    for _, _sqlName := range «if eq .BatchParamType "injection"»«.BatchParamName»«else»[]string{ «template "tNameOnlyParamList" .InjectionParamList» }«end» {
        if err = «.Lookup.sqlnamechecker»(_sqlName); err != nil {
            «.Lookup.errlogger»(err,"«.Name»() : «.Lookup.sqlnamechecker»")
            return«if .ReturnsVoidFlag» err«else»«if .BatchParamFlag» err«end»«end»
        }
    }
«end»«end»
«/* test code: one test per function with run code, one JSON test per JSON wrapper */»
«define "tTestCode"»«range .FuncList»«if .GenerateRunCodeFlag»
func Test«.Name»(t *testing.T) {
    // SE-08: tTestCode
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
«end»«if .Flag.returnJson»«if .BatchParamFlag»«else»«if .ReturnsVoidFlag»«else»«if .ReturnsChanFlag»«else»«if .GenerateRunCodeFlag»
func Test«.Name»Json(t *testing.T) {
    // SE-08b: tTestCode
«.PayloadRun»
    _result, err:= «.Name»Json(«template "tNameOnlyParamList" .AllParamList»)
    if err != nil {
        «.Lookup.errlogger»(err,"Executing Test«.Name»Json")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing Test«.Name»Json %v",err)
    }
}
«else»«if not .AllParamList»
func Test«.Name»Json(t *testing.T) {
    // SE-08b: tTestCode
    _result, err:= «.Name»Json()
    if err != nil {
        «.Lookup.errlogger»(err,"Executing Test«.Name»Json")
    } else {
        fmt.Printf("%v\n",_result)
    }
    if err != nil {
        t.Errorf("Executing Test«.Name»Json %v",err)
    }
}
«end»«end»«end»«end»«end»«end»«end»«end»
