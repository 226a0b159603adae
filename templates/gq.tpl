«/*
Configuration of the gq template: a stand-alone program for PostgreSQL, for
quickly written data-massaging scripts. The definition src/DIR/NAME-gq.cvd
gives src/NAME/main_generated.go (package main: the record types, the
functions, LogErr, GetDBH, CheckSQLName and main) and, when a function has
run code, src/NAME/main_generated_test.go. The functions return no error
value: errors are logged to standard error and the function returns what it
has. main runs the run blocks of the functions, in order; -help prints the
usage only.

The prefix block below is read in front of every definition file that this
template handles; a definition file replaces a lookup by setting it again
and changes an import list with its own import and unimport statements.

  lookup dbhgetter   the handle function; GetDBH is defined in the program
                     and takes no arguments, so the functions have no dbid
                     or dbidstring parameters
  lookup errlogger   the error logger; LogErr is defined in the program
  lookup sqlnamechecker
                     the check of the values of injection parameters;
                     CheckSQLName is defined in the program and returns an
                     error unless its argument is an SQL name (dot-separated
                     parts, each a letter or underscore followed by letters,
                     digits or underscores). A function calls it for every
                     such value before it builds its SQL, and logs its
                     error and returns without touching the database
  lookup dbname      the database, user, password and port of the
  lookup dbuser      connection string of GetDBH; a value that is empty
  lookup dbpassword  leaves its key out of the connection string, so that
  lookup dbport      lib/pq takes it from PGDATABASE, PGUSER, PGPASSWORD
                     (or ~/.pgpass) and PGPORT. The values may not hold
                     quotes or backslashes. The password is not set here.
  import func        the import block of main_generated.go; the blank
                     import of github.com/lib/pq registers the driver
  import test        the import block of main_generated_test.go

Records with members of other packages add them to the func list, e.g.
import func ( "time" ); a function with the flag returnJson needs
import func ( "encoding/json" ).
*/»
«/*prefix
lookup dbhgetter = "GetDBH"
lookup errlogger = "LogErr"
lookup sqlnamechecker = "CheckSQLName"
lookup dbname = "postgres"
lookup dbuser = "postgres"
lookup dbpassword = ""
lookup dbport = "5432"
import func (
    "bytes"
    "database/sql"
    _ "github.com/lib/pq"
    "fmt"
    "flag"
    "os"
)
import test (
    "testing"
    "fmt"
)

*/»
«/*
Start of the template: the program file and, when a function has run code,
its tests.
*/»
//FILE:src/«.Name»/main_generated.go
package main

import (
«range .ImportList.func»    «.»
«end»)

// bytes stays in use when every function has a Go payload
«range .ImportList.func»«if eq .Name "bytes"»var _ = bytes.MinRead
«end»«end»«template "tBeanList" .BeanList»«template "tFuncList" .FuncList»
// log an error
func LogErr(err error, msg string) {
    fmt.Fprintf(os.Stderr, "%s:%s\n", msg, err)
}

var dbhandle *sql.DB=nil

// provide a connection to the database
func GetDBH() (dbh *sql.DB, err error) {
    if dbhandle == nil {
        dbhandle, err = sql.Open("postgres", "«if .Lookup.dbname»dbname='«.Lookup.dbname»'«end»«if .Lookup.dbuser» user='«.Lookup.dbuser»'«end»«if .Lookup.dbpassword» password='«.Lookup.dbpassword»'«end»«if .Lookup.dbport» port=«.Lookup.dbport»«end»")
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
«range .FuncList»«if .GenerateRunCodeFlag»    {
        // RUN : «.Name» ------------------------------------------------
«.PayloadRun»
        «.Name»(«template "tNameOnlyParamList" .AllParamList»)
    }
«end»«end»}
«if .GenerateRunCodeFlag»//FILE:src/«.Name»/main_generated_test.go
package main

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
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-01: tFuncReturnsVoid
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-02: tBatchInsertUpdate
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-03: tFuncReturnsSingle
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
    // GQ-03b: tFuncReturnsSingle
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-04: tFuncReturnsList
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
    // GQ-04b: tFuncReturnsList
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-05: tFuncReturnsChan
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
// GQ-05: tFuncReturnsChan
// a JSON wrapper for a channel result is not implemented.
«end»«end»
«define "tFuncReturnsMap"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType») {
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-06: tFuncReturnsMap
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
«end»}
«if .Flag.returnJson»
func «.Name»Json(«template "tParamList" .AllParamList») ( _result string) {
    // GQ-06b: tFuncReturnsMap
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
«if .PayloadGoFlag»«.PayloadGo»«else»    // GQ-07: tFuncReturnsMapOfLists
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
    // GQ-07b: tFuncReturnsMapOfLists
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
«define "tInjectionCheck"»«if .HasInjectionParamFlag»    // GQ-09: tInjectionCheck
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
    // GQ-08: tTestCode

«.PayloadRun»
«if .BatchParamFlag»    «.Name»(«template "tNameOnlyParamList" .AllParamList»)
«else»«if .ReturnsVoidFlag»    «.Name»(«template "tNameOnlyParamList" .AllParamList»)
«else»    _result := «.Name»(«template "tNameOnlyParamList" .AllParamList»)
«if .ReturnsChanFlag»    for _rv := range _result {
        fmt.Printf("%v\n",_rv)
    }
«else»    fmt.Printf("%v\n",_result)
«end»«end»«end»}
«end»«if .Flag.returnJson»«if .BatchParamFlag»«else»«if .ReturnsVoidFlag»«else»«if .ReturnsChanFlag»«else»«if .GenerateRunCodeFlag»
func Test«.Name»Json(t *testing.T) {
    // GQ-08b: tTestCode

«.PayloadRun»
    _result := «.Name»Json(«template "tNameOnlyParamList" .AllParamList»)
    fmt.Printf("%v\n",_result)
}
«else»«if not .AllParamList»
func Test«.Name»Json(t *testing.T) {
    // GQ-08b: tTestCode

    _result := «.Name»Json()
    fmt.Printf("%v\n",_result)
}
«end»«end»«end»«end»«end»«end»«end»«end»
