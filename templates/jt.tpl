«/*
Configuration of the jt template: one definition gives two implementations
of the same database functions, a Go package (the functions of the se
template: each returns its result together with an error value and logs
each error) and a Java service class that runs the same SQL through
Spring's JdbcTemplate, with the records as nested classes. With run code it
also writes a Spring Boot runner for the Java side, Go run functions and a
Go executable that calls them in order, each run printing the package and
the function's name and a tab first. NAME_all.sql collects the SQL.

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
                    underscores); a Go function calls it for every value of
                    an injection parameter before it builds its SQL, and
                    logs and returns its error without touching the database
  import func       the import block of NAME_generated_func.go
  import test       the import block of NAME_generated_test.go
  import type       the import block of NAME_generated_type.go: the text
                    methods of the records call fmt.Sprintf, so a definition
                    with records declares import type ( "fmt" ), plus "time"
                    or "database/sql" where member types need them
  import run        further imports of NAME_generated_run.go, which always
                    imports "fmt" and "os"

config is a package of your project: in Go it provides GetDBH, LogErr and
CheckSQLName, in Java the Spring configuration class
config.ApplicationConfiguration that the runner hands to Spring. The Java
class checks the values of injection parameters itself, with its private
method checkSqlName, which throws an IllegalArgumentException for a value
that is not an SQL name. A function with the flag returnJson gets a JSON
wrapper, which needs import func ( "encoding/json" ). Java run code comes
from runjava blocks; the Java runner is written when some function also
has Go run code. The post-run block of a run block is written into the Go
test and into the Go run function, so it may use _result and err but not
the test's t.

The translations below show where the template registers Java types,
getters and setters of its own, for Go types that the built-in tables do
not know.
*/»
«/*prefix
lookup dbhgetter = "config.GetDBH"
lookup errlogger = "config.LogErr"
lookup sqlnamechecker = "config.CheckSQLName"
import func (
	"config"
	"bytes"
	"database/sql"
	"errors"
)
import test (
	"config"
	"fmt"
	"testing"
)

*/»
«/*
Start of the template: the Go types, the Java class, the runners, the SQL
file, the Go functions and their tests.
*/»
// translations for java types
«translateJavaTypePut "yourGoType" "yourJavaType"»«translateJavaTypeGetterPut "yourGoType" "getYourJavaType"»«translateJavaTypeSetterPut "yourGoType" "setYourJavaType"»
//FILE:«.Directory»«.Name»_generated_type.go
package «.Package»

// for the null types without their package name: import . "database/sql"
import (
«range .ImportList.type»	«.»
«end»)
«template "tBeanList" .BeanList»
//FILE:«.Directory»«ccInitCap .Name».java
«template "tJavaOpening" .»«template "tJavaFuncList" .FuncList»«template "tJavaBeanList" .BeanList»«template "tJavaClosing" .»
«if .GenerateRunCodeFlag»//FILE:«.Directory»«ccInitCap .Name»Run.java
«template "tJavaRunCode" .»
//FILE:executable/«.Package»/«.Name».go
«template "tGoRunExecutableCode" .»
//FILE:«.Directory»«.Name»_generated_run.go
«template "tGoRunCode" .»
«end»//FILE:«.Directory»«.Name»_all.sql 
«template "tSqlList" .FuncList»
//FILE:«.Directory»«.Name»_generated_func.go
package «.Package»

import (
«range .ImportList.func»	«.»
«end»)

// the imports stay in use when every function has a Go payload or none
// returns a single result
«range .ImportList.func»«if eq .Name "bytes"»var _ = bytes.MinRead
«end»«if eq .Name "database/sql"»var _ = sql.ErrNoRows
«end»«if eq .Name "errors"»var _ = errors.New
«end»«end»«if .Lookup.dbhgetter»var _ = «.Lookup.dbhgetter»
«end»«if .Lookup.errlogger»var _ = «.Lookup.errlogger»
«end»«template "tFuncList" .FuncList»
«if .GenerateRunCodeFlag»//FILE:«.Directory»«.Name»_generated_test.go
package «.Package»

import (
«range .ImportList.test»	«.»
«end»)
«range .ImportList.test»«if eq .Name "fmt"»
// fmt stays in use when no test prints a result
var _ = fmt.Sprint
«end»«end»«template "tTestCode" .»«end»
«/* beans: the Go record types with their text methods */»
«define "tBeanList"»«range .»
type «.Name» struct {
«template "tBeanMemberList" .BeanMemberList»}

func (_bean «.Name») String() string {
	return fmt.Sprintf("{«range .BeanMemberList»%v«ccSeparator2Space .S»«end»}", «range .BeanMemberList»«template "tTypeBasedTranslator" .»«.S»«end»)
}
«end»«end»
«define "tBeanMemberList"»«range .»	«.N» «.T»
«end»«end»
«define "tTypeBasedTranslator"»«if (eq .T "time.Time")»_bean.«.N».Format("2006-01-02")«else»_bean.«.N»«end»«end»
«/* parameters: declarations and argument lists */»
«define "tParamList"»«range .»«.N» «.T»«.S» «end»«end»
«define "tNameOnlyParamList"»«range .»«.N»«.S»«end»«end»
«/* methods: one function per definition function, by kind */»
«define "tFuncList"»«range .»«if .BatchParamFlag»«template "tBatchInsertUpdate" .»«else»«if .ReturnsVoidFlag»«template "tFuncReturnsVoid" .»«else»«template "tFuncReturnsNonVoid" .»«end»«end»«end»«end»
«define "tFuncReturnsNonVoid"»«if .ReturnsMapOfListsFlag»«template "tFuncReturnsMapOfLists" .»«else»«if .ReturnsMapFlag»«template "tFuncReturnsMap" .»«else»«if .ReturnsListFlag»«template "tFuncReturnsList" .»«else»«if .ReturnsChanFlag»«template "tFuncReturnsChan" .»«else»«template "tFuncReturnsSingle" .»«end»«end»«end»«end»«end»
«define "tFuncReturnsVoid"»
func «.Name»(«template "tParamList" .AllParamList») (err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-01: tFuncReturnsVoid
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»")
		return err
	}
	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := dbh.Prepare( buf.String() )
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
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-02: tBatchInsertUpdate
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»")
		return err
	}
	trx, err := dbh.Begin()
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : Begin transaction")
		return err
	}
«if eq .BatchParamType "injection"»	for _, _«.BatchParamName» := range( «.BatchParamName» ) {
		var buf bytes.Buffer
«range .PayloadSqlInjected»		buf.WriteString(«.»)
«end»		_,err = trx.Exec( buf.String()«if .QueryParamList», «template "tNameOnlyParamList" .QueryParamList»«end» )
		if err != nil {
			trx.Rollback()
			«.Lookup.errlogger»(err,"«.Name»() : stmt.Execute()")
			return err
		}
	}
«else»	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := trx.Prepare( buf.String() )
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
«end»	err=trx.Commit()
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : trx.Commit()")
		return err
	}
	return nil
«end»}
«end»
«define "tFuncReturnsSingle"»
func «.Name»(«template "tParamList" .AllParamList») ( _result «.ReturnType», err error) {
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-03: tFuncReturnsSingle
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
		return
	}
	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := dbh.Prepare( buf.String() )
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
	if _rows.Next() {
		err = _rows.Scan(«if .ReturnTypeIsBuiltinGoType»&_result«else»«range .ReturnBean.BeanMemberList»&_result.«.N»«.S»«end»«end»)
		if err != nil {
			«.Lookup.errlogger»(err,"«.Name»() : Result.Scan()")
			return
		}
	} else {
		err=errors.New("No result returned")
		return
	}
	if _rows.Next() {
		err=errors.New("More than 1 result returned")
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
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-04: tFuncReturnsList
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
		return
	}
	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := dbh.Prepare( buf.String() )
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
	// SE-04b: tFuncReturnsList returnJson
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
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-05: tFuncReturnsChan
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
		return
	}
	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := dbh.Prepare( buf.String() )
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
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-06: tFuncReturnsMap
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
		return
	}
	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := dbh.Prepare( buf.String() )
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
«if .PayloadGoFlag»«.PayloadGo»«else»	// SE-07: tFuncReturnsMapOfLists
	var dbh *sql.DB
«template "tInjectionCheck" .»	dbh,err= «.Lookup.dbhgetter»(«template "tNameOnlyParamList" .DbidParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"«.Name»() : «.Lookup.dbhgetter»()")
		return
	}
	var buf bytes.Buffer
«if .HasInjectionParamFlag»«range .PayloadSqlInjected»	buf.WriteString(«.»)
«end»«else»«range .PayloadSql»	buf.WriteString("«.»")
«end»«end»	stmt, err := dbh.Prepare( buf.String() )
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
«define "tInjectionCheck"»«if .HasInjectionParamFlag»	// SE-09: tInjectionCheck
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
«if .BatchParamFlag»	err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"Executing Test«.Name»")
	}
«else»«if .ReturnsVoidFlag»	err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"Executing Test«.Name»")
	}
«else»	_result, err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
	if err != nil {
		«.Lookup.errlogger»(err,"Executing Test«.Name»")
	} else {
«if .ReturnsChanFlag»		for _rv := range _result {
			fmt.Printf("%v\n",_rv)
		}
«else»		fmt.Printf("%v\n",_result)
«end»	}
«end»«end»«if .NoPayloadRunPSFlag»	// no payloadrunPS given: an error fails the test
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
«/* java: the service class */»
«define "tJavaOpening"»
package «.Package»;

import java.util.*;
import java.sql.*;
import org.springframework.jdbc.core.BatchPreparedStatementSetter;
import org.springframework.beans.factory.annotation.Autowired;
import org.springframework.jdbc.core.JdbcTemplate;
import org.springframework.stereotype.Service;

@Service
public class «ccInitCap .Name» {
	@Autowired JdbcTemplate jdbcTemplate;
«end»
«define "tJavaClosing"»«template "tJavaCheckSqlName" .»}
«end»
«define "tJavaInjectionCheck"»«if .HasInjectionParamFlag»		// SEJAVA-08: tJavaInjectionCheck
«range .InjectionParamList»		checkSqlName(«.N»);
«end»«end»«end»
«define "tJavaCheckSqlName"»
	// SEJAVA-09: tJavaCheckSqlName
	// A table or column name that a method splices into its SQL must be an
	// SQL name: dot-separated parts, each an ASCII letter or underscore
	// followed by ASCII letters, digits or underscores.
	private static void checkSqlName(String name) {
		if (name == null || !name.matches("[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*")) {
			throw new IllegalArgumentException("\"" + name + "\" is not an SQL name");
		}
	}
«end»
«define "tJavaParamList"»«range .» «translateJavaType .T» «.N» «.S»«end»«end»
«define "tJavaReturn"»«if .ReturnListType»List<«translateJavaType .ReturnListType»>«else»«translateJavaType .ReturnType»«end»«end»
«define "tJavaFuncList"»«range .»«if .BatchParamFlag»«template "tJavaBatchInsertUpdate" .»«else»«if .ReturnsVoidFlag»«template "tJavaFuncReturnsVoid" .»«else»«template "tJavaFuncReturnsNonVoid" .»«end»«end»«end»«end»
«define "tJavaFuncReturnsNonVoid"»«if .ReturnsMapOfListsFlag»«template "tJavaFuncReturnsMapOfLists" .»«else»«if .ReturnsMapFlag»«template "tJavaFuncReturnsMap" .»«else»«if .ReturnsListFlag»«template "tJavaFuncReturnsList" .»«else»«if .ReturnsChanFlag» ReturnsChanFlag: NOT IMPLEMENTED «else»«template "tJavaFuncReturnsSingle" .»«end»«end»«end»«end»«end»
«define "tJavaFuncReturnsSingle"»
	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public «template "tJavaReturn" .» «ccInitLower .Name»(«template "tJavaParamList" .AllParamList») {
«template "tJavaInjectionCheck" .»		StringBuilder buf=new StringBuilder();
«if .HasInjectionParamFlag»«range .PayloadSqlJavaInjected»		buf.append(«.»);
«end»«else»«range .PayloadSqlJava»		buf.append("«.»");
«end»«end»«if .ReturnTypeIsBuiltinGoType»		// return built-in type
		return jdbcTemplate.queryForObject(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» «translateJavaType .ReturnType».class);
«else»		// return object
		return jdbcTemplate.queryForObject(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» (rs, rowNum) -> new «ccInitCap .EnvelopeName».«.ReturnBean.Name»(
«range .ReturnBean.BeanMemberList»			rs.«translateJavaTypeGetter .T»(«.I1»)«.S» // «.N»
«end»		));
«end»	}
«end»
«define "tJavaFuncReturnsVoid"»
	// ----------------------------------------------------------------
	// SEJAVA-02: tJavaFuncReturnsVoid
	public void «ccInitLower .Name»(«template "tJavaParamList" .AllParamList») {
«template "tJavaInjectionCheck" .»		StringBuilder buf=new StringBuilder();
«if .HasInjectionParamFlag»«range .PayloadSqlJavaInjected»		buf.append(«.»);
«end»«else»«range .PayloadSqlJava»		buf.append("«.»");
«end»«end»«if .QueryParamList»		jdbcTemplate.update(buf.toString(), new Object[]{ «template "tNameOnlyParamList" .QueryParamList» });
«else»		jdbcTemplate.execute(buf.toString());
«end»	}
«end»
«define "tJavaBatchInsertUpdate"»
	// ----------------------------------------------------------------
	// SEJAVA-03: tJavaBatchInsertUpdate
	public void «ccInitLower .Name»(List<«.BatchParamType»> _dataList) {
		StringBuilder buf=new StringBuilder();
«if .HasInjectionParamFlag»«range .PayloadSqlJavaInjected»		buf.append(«.»);
«end»«else»«range .PayloadSqlJava»		buf.append("«.»");
«end»«end»		int[] _result=jdbcTemplate.batchUpdate( buf.toString(), new BatchPreparedStatementSetter() {
			public void setValues(PreparedStatement ps, int i) throws SQLException {
				«.BatchParamType» _dataElement=_dataList.get(i);
«range .BatchParamBean.BeanMemberList»				ps.«translateJavaTypeSetter .T»( «.I1», _dataElement.get«.N»());
«end»			}
			public int getBatchSize() {
				return _dataList.size();
			}
		});
	}
«end»
«define "tJavaFuncReturnsList"»
	// ----------------------------------------------------------------
	// SEJAVA-04: tJavaFuncReturnsList
	«template "tJavaReturn" .» «ccInitLower .Name»(«template "tJavaParamList" .AllParamList») {
«template "tJavaInjectionCheck" .»		StringBuilder buf=new StringBuilder();
«if .HasInjectionParamFlag»«range .PayloadSqlJavaInjected»		buf.append(«.»);
«end»«else»«range .PayloadSqlJava»		buf.append("«.»");
«end»«end»«if .ReturnTypeIsBuiltinGoType»		return jdbcTemplate.queryForList(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» «translateJavaType .ReturnListType».class);
«else»		return jdbcTemplate.query(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» (rs, rowNum) -> new «ccInitCap .EnvelopeName».«.ReturnBean.Name»(
«range .ReturnBean.BeanMemberList»			rs.«translateJavaTypeGetter .T»(«.I1»)«.S» // «.N»
«end»		));
«end»	}
«end»
«define "tJavaFuncReturnsMap"»
	// SEJAVA-06: tJavaFuncReturnsMap
	Map<«translateJavaType .ReturnMapKeyType», «translateJavaType .ReturnMapValueType»> «ccInitLower .Name»(«template "tJavaParamList" .AllParamList») {
«template "tJavaInjectionCheck" .»		StringBuilder buf=new StringBuilder();
«if .HasInjectionParamFlag»«range .PayloadSqlJavaInjected»		buf.append(«.»);
«end»«else»«range .PayloadSqlJava»		buf.append("«.»");
«end»«end»		Map<«translateJavaType .ReturnMapKeyType», «translateJavaType .ReturnMapValueType»> _returnMap=new HashMap<>();
«if .ReturnTypeIsBuiltinGoType»		for (Object[] row : jdbcTemplate.query(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» (rs, rowNum) -> new Object[]{ rs.«translateJavaTypeGetter .ReturnMapKeyType»(1), rs.«translateJavaTypeGetter .ReturnMapValueType»(2) })) {
			_returnMap.put( («translateJavaType .ReturnMapKeyType»)row[0] , («translateJavaType .ReturnMapValueType»)row[1]);
		}
«else»		for (Object[] row : jdbcTemplate.query(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» (rs, rowNum) -> new Object[]{ rs.«translateJavaTypeGetter .ReturnMapKeyType»(1), «range .ReturnBean.BeanMemberList»rs.«translateJavaTypeGetter .T»(1+«.I1»)«.S»«end»})) {
			_returnMap.put( («translateJavaType .ReturnMapKeyType»)row[0], new «ccInitCap .EnvelopeName».«.ReturnBean.Name»( «range .ReturnBean.BeanMemberList»(«translateJavaType .T»)row[«.I1»]«.S»«end»));
		}
«end»		return _returnMap;
	}
«end»
«define "tJavaFuncReturnsMapOfLists"»
	// SEJAVA-07: tJavaFuncReturnsMapOfLists BEING IMPLEMENTED
	Map<«translateJavaType .ReturnMapKeyType», List<«translateJavaType .ReturnMapValueType»>> «ccInitLower .Name»(«template "tJavaParamList" .AllParamList») {
«template "tJavaInjectionCheck" .»		StringBuilder buf=new StringBuilder();
«if .HasInjectionParamFlag»«range .PayloadSqlJavaInjected»		buf.append(«.»);
«end»«else»«range .PayloadSqlJava»		buf.append("«.»");
«end»«end»		Map<«translateJavaType .ReturnMapKeyType», List<«translateJavaType .ReturnMapValueType»>> _returnMap=new HashMap<«translateJavaType .ReturnMapKeyType», List<«translateJavaType .ReturnMapValueType»>>();
«if .ReturnTypeIsBuiltinGoType»		// SEJAVA-07a: return built-in type
		for (Object[] row : jdbcTemplate.query(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» (rs, rowNum) -> new Object[]{ rs.«translateJavaTypeGetter .ReturnMapKeyType»(1), rs.«translateJavaTypeGetter .ReturnMapValueType»(2) })) {
			List<«translateJavaType .ReturnMapValueType»> _listOfPrimitives=_returnMap.getOrDefault( («translateJavaType .ReturnMapKeyType»)row[0], new ArrayList<«translateJavaType .ReturnMapValueType»>() );
			_listOfPrimitives.add( («translateJavaType .ReturnMapValueType»)row[1] );
			_returnMap.put( («translateJavaType .ReturnMapKeyType»)row[0], _listOfPrimitives);
		}
«else»		// SEJAVA-07b: return object
		for (Object[] row : jdbcTemplate.query(buf.toString(),«if .QueryParamList» new Object[]{ «template "tNameOnlyParamList" .QueryParamList» },«end» (rs, rowNum) -> new Object[]{ rs.«translateJavaTypeGetter .ReturnMapKeyType»(1), «range .ReturnBean.BeanMemberList»rs.«translateJavaTypeGetter .T»(1+«.I1»)«.S»«end»})) {
			List<«translateJavaType .ReturnMapValueType»> _listOfObjects=_returnMap.getOrDefault( («translateJavaType .ReturnMapKeyType»)row[0], new ArrayList<«translateJavaType .ReturnMapValueType»>() );
			_listOfObjects.add( new «ccInitCap .EnvelopeName».«.ReturnBean.Name»( «range .ReturnBean.BeanMemberList»(«translateJavaType .T»)row[«.I1»]«.S»«end») );
			_returnMap.put( («translateJavaType .ReturnMapKeyType»)row[0], _listOfObjects);
		}
«end»		return _returnMap;
	}
«end»
«/* java: the record classes */»
«define "tJavaBeanList"»«range .»
	// SE-JAVA-05 tJavaBeanList
	public static class «.Name» {
«template "tJavaBeanMemberList" .BeanMemberList»
		public «.Name»(«template "tJavaConstructorParam" .BeanMemberList») {
«template "tJavaConstructorCopyThis" .BeanMemberList»		}
«range .BeanMemberList»
		public «translateJavaType .T» get«.N»() {
			return «ccInitLower .N»;
		}
«end»
		public String toString() {
			return String.format("{«range .BeanMemberList»%s«ccSeparator2Space .S»«end»}", «range .BeanMemberList»«ccInitLower .N»«.S»«end»);
		}
	}
«end»«end»
«define "tJavaBeanMemberList"»«range .»		private «translateJavaType .T» «ccInitLower .N»;
«end»«end»
«define "tJavaConstructorParam"»«range .» «translateJavaType .T» «ccInitLower .N»«.S»«end»«end»
«define "tJavaConstructorCopyThis"»«range .»			this.«ccInitLower .N»=«ccInitLower .N»;
«end»«end»
«/* java: the runner */»
«define "tJavaRunCode"»
package «.Package»;

import config.ApplicationConfiguration;
import org.springframework.beans.factory.annotation.Autowired;
import org.springframework.boot.autoconfigure.SpringBootApplication;
import org.springframework.boot.CommandLineRunner;
import org.springframework.boot.SpringApplication;
import java.util.*;
«range .BeanList»import «.Package».«ccInitCap .EnvelopeName».«.Name»;«end»

@SpringBootApplication
public class «ccInitCap .Name»Run implements CommandLineRunner {
	@Autowired «ccInitCap .Name» service;

	public static void main(String[] args) {
		SpringApplication app=new SpringApplication(«ccInitCap .Name»Run.class,ApplicationConfiguration.class);
		app.run(args);
	}

	@Override
	public void run(String... strings) throws Exception {
		// System.out.println("--- start ---");
«range .FuncList»«if .GenerateRunJavaCodeFlag»		System.out.println();
		System.out.print("«.Package».«.Name»\t");
		run«.Name»();
«end»«end»		// System.out.println("--- end ---");
	}
«range .FuncList»«if .GenerateRunJavaCodeFlag»
	void run«.Name»() {
«ccTrimBlankLine .PayloadRunJava»
«if .BatchParamFlag»		// SE-JAVARUN-01
		service.«ccInitLower .Name»(«template "tNameOnlyParamList" .AllParamList»);
		System.out.println("Function returns void.");
«else»«if .ReturnsVoidFlag»		// SE-JAVARUN-01
		service.«ccInitLower .Name»(«template "tNameOnlyParamList" .AllParamList»);
		System.out.println("Function returns void.");
«else»«if .ReturnsMapOfListsFlag»«template "tJavaRunReturnsMapOfLists" .»«else»«if .ReturnsMapFlag»«template "tJavaRunReturnsMap" .»«else»		// SE-JAVARUN-02
		«template "tJavaReturn" .» _result = service.«ccInitLower .Name»(«template "tNameOnlyParamList" .AllParamList»);
«if .NoPayloadRunJavaPSFlag»		System.out.printf("%s",_result);
«else»«ccTrimBlankLine .PayloadRunJavaPS»
«end»«end»«end»«end»«end»	}
«end»«end»}
«end»
«define "tJavaRunReturnsMap"»		// SE-JAVARUN-03
		Map<«translateJavaType .ReturnMapKeyType», «translateJavaType .ReturnMapValueType»> _result = service.«ccInitLower .Name»(«template "tNameOnlyParamList" .AllParamList»);
«if .NoPayloadRunJavaPSFlag»«else»«ccTrimBlankLine .PayloadRunJavaPS»
«end»		// for (Map.Entry<«translateJavaType .ReturnMapKeyType», «translateJavaType .ReturnMapValueType»> _entry : _result.entrySet()) {
		//	System.out.printf("%s->%s\n", _entry.getKey(), _entry.getValue());
		// }
«if .NoPayloadRunJavaPSFlag»		System.out.printf("%s",_result);
«end»«end»
«define "tJavaRunReturnsMapOfLists"»		// SE-JAVARUN-04
		Map<«translateJavaType .ReturnMapKeyType», List<«translateJavaType .ReturnMapValueType»>> _result = service.«ccInitLower .Name»(«template "tNameOnlyParamList" .AllParamList»);
«if .NoPayloadRunJavaPSFlag»«else»«ccTrimBlankLine .PayloadRunJavaPS»
«end»		// for (Map.Entry<«translateJavaType .ReturnMapKeyType», List<«translateJavaType .ReturnMapValueType»>> _entry : _result.entrySet()) {
		//	System.out.printf("%s->%s\n", _entry.getKey(), _entry.getValue());
		// }
«end»
«/* go: the executable and the run functions */»
«define "tGoRunExecutableCode"»package main

import (
	"fmt"
	servicepackage "«.Package»"
)

func main() {
	// fmt.Println("--- start ---")
«range .FuncList»«if .GenerateRunCodeFlag»	fmt.Println()
	fmt.Print("«.Package».«.Name»\t")
	servicepackage.Run«.Name»()
«end»«end»	// fmt.Println("--- end ---")
}
«end»
«define "tGoRunCode"»package «.Package»

import (
	"fmt"
	"os"
«range .ImportList.run»«if eq .Name "fmt"»«else»«if eq .Name "os"»«else»	«.»
«end»«end»«end»)

func asDumbAsDumbCanGet() {
	fmt.Fprintf(os.Stderr, "Dummy function to satisfy the go compiler")
}
«range .FuncList»«if .GenerateRunCodeFlag»
func Run«.Name»() {
«ccTrimBlankLine .PayloadRun»
«if .BatchParamFlag»	// SE-GORUN-01a
	err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
	}
«if .NoPayloadRunPSFlag»	/* NoPayloadRunPSFlag */
	fmt.Println("Function returns void.")
«else»«ccTrimBlankLine .PayloadRunPS»
«end»«else»«if .ReturnsVoidFlag»	// SE-GORUN-01a
	err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
	}
«if .NoPayloadRunPSFlag»	/* NoPayloadRunPSFlag */
	fmt.Println("Function returns void.")
«else»«ccTrimBlankLine .PayloadRunPS»
«end»«else»	// SE-GORUN-01b
	_result, err:= «.Name»(«template "tNameOnlyParamList" .AllParamList»)
	if err != nil {
		// fmt.Fprintln(os.Stderr, err.Error())
		fmt.Print(err.Error())
		return
	}
«if .NoPayloadRunPSFlag»	/* NoPayloadRunPSFlag */
	// fmt.Printf("%+v\n", _result);
	fmt.Printf("%v\n", _result);
«else»	_ = _result // the post-run block need not use the result
«ccTrimBlankLine .PayloadRunPS»
«end»«end»«end»}
«end»«end»«end»
«/* sql: the SQL of all functions */»
«define "tSqlList"»«range .»«if .PayloadSql»	 -- «.Name»
«range .PayloadSql» «.»
«end»
«end»«end»«end»
