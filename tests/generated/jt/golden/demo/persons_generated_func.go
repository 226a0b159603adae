package demo

import (
	"config"
	"bytes"
	"database/sql"
	"errors"
	"encoding/json"
)

// the imports stay in use when every function has a Go payload or none
// returns a single result
var _ = bytes.MinRead
var _ = sql.ErrNoRows
var _ = errors.New
var _ = config.GetDBH
var _ = config.LogErr

func PersonById(id int ) ( _result Person, err error) {
	// SE-03: tFuncReturnsSingle
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"PersonById() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select id, name, (joined at time zone 'UTC')::date")
	buf.WriteString("  from customer")
	buf.WriteString(" where id = $1")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"PersonById() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query(id)
	if err != nil {
		config.LogErr(err,"PersonById() : stmt.Execute()")
		return
	}
	if _rows.Next() {
		err = _rows.Scan(&_result.Id,&_result.Name,&_result.Born )
		if err != nil {
			config.LogErr(err,"PersonById() : Result.Scan()")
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
}

func PersonByIdJson(id int ) ( _result string, err error ) {
	// SE-03b: tFuncReturnsSingle
	_innerResult,err:= PersonById(id)
	if err != nil {
		config.LogErr(err,"PersonByIdJson() : calling original func")
		return
	}
	_resultBytes,err:=json.Marshal(_innerResult)
	if err != nil {
		config.LogErr(err,"PersonById() : marshalling json")
		return
	}
	_result=string(_resultBytes)
	return
}

func AnyPerson() ( _result Person, err error) {
	// SE-03: tFuncReturnsSingle
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"AnyPerson() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select id, name, (joined at time zone 'UTC')::date from customer order by id")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"AnyPerson() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"AnyPerson() : stmt.Execute()")
		return
	}
	if _rows.Next() {
		err = _rows.Scan(&_result.Id,&_result.Name,&_result.Born )
		if err != nil {
			config.LogErr(err,"AnyPerson() : Result.Scan()")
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
}

func CustomerName(id int ) ( _result string, err error) {
	// SE-03: tFuncReturnsSingle
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"CustomerName() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select name from customer where id = $1")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"CustomerName() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query(id)
	if err != nil {
		config.LogErr(err,"CustomerName() : stmt.Execute()")
		return
	}
	if _rows.Next() {
		err = _rows.Scan(&_result)
		if err != nil {
			config.LogErr(err,"CustomerName() : Result.Scan()")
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
}

func People() ( _result []Person, err error) {
	// SE-04: tFuncReturnsList
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"People() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select id, name, (joined at time zone 'UTC')::date from customer order by id")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"People() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"People() : stmt.Execute()")
		return
	}
	var _re Person
	for _rows.Next() {
		err = _rows.Scan(&_re.Id,&_re.Name,&_re.Born )
		if err != nil {
			config.LogErr(err,"People() : Result.Scan()")
			return
		}
		_result=append(_result,_re)
	}
	return
}

func Names() ( _result []string, err error) {
	// SE-04: tFuncReturnsList
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"Names() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select name from customer order by id")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"Names() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"Names() : stmt.Execute()")
		return
	}
	var _re string
	for _rows.Next() {
		err = _rows.Scan(&_re)
		if err != nil {
			config.LogErr(err,"Names() : Result.Scan()")
			return
		}
		_result=append(_result,_re)
	}
	return
}

func ItemByCustomer() ( _result map[int]string, err error) {
	// SE-06: tFuncReturnsMap
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"ItemByCustomer() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select customer_id, item from orders order by id")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"ItemByCustomer() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"ItemByCustomer() : stmt.Execute()")
		return
	}
	var _rk int
	var _rv string
	_result=make( map[int]string)
	for _rows.Next() {
		err = _rows.Scan(&_rk,&_rv)
		if err != nil {
			config.LogErr(err,"ItemByCustomer() : Result.Scan()")
			return
		}
		_result[_rk]=_rv
	}
	return
}

func ItemsByCustomer() ( _result map[int][]OrderLine, err error) {
	// SE-07: tFuncReturnsMapOfLists
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"ItemsByCustomer() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select customer_id, item, qty from orders order by id")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"ItemsByCustomer() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"ItemsByCustomer() : stmt.Execute()")
		return
	}
	var _rk int
	var _rv OrderLine
	_result=make( map[int][]OrderLine)
	for _rows.Next() {
		err = _rows.Scan(&_rk,&_rv.Item,&_rv.Qty )
		if err != nil {
			config.LogErr(err,"ItemsByCustomer() : Result.Scan()")
			return
		}
		if _result[_rk] == nil {
			_result[_rk]=make( []OrderLine, 0, 1 )
		}
		_result[_rk]=append(_result[_rk],_rv)
	}
	return
}

func QtysByCustomer() ( _result map[int][]int, err error) {
	// SE-07: tFuncReturnsMapOfLists
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"QtysByCustomer() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select customer_id, qty from orders order by id")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"QtysByCustomer() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"QtysByCustomer() : stmt.Execute()")
		return
	}
	var _rk int
	var _rv int
	_result=make( map[int][]int)
	for _rows.Next() {
		err = _rows.Scan(&_rk,&_rv)
		if err != nil {
			config.LogErr(err,"QtysByCustomer() : Result.Scan()")
			return
		}
		if _result[_rk] == nil {
			_result[_rk]=make( []int, 0, 1 )
		}
		_result[_rk]=append(_result[_rk],_rv)
	}
	return
}

func AddNotes(notes []Note ) (err error) {
	// SE-02: tBatchInsertUpdate
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"AddNotes() : config.GetDBH")
		return err
	}
	trx, err := dbh.Begin()
	if err != nil {
		config.LogErr(err,"AddNotes() : Begin transaction")
		return err
	}
	var buf bytes.Buffer
	buf.WriteString("insert into note (body) values ($1)")
	stmt, err := trx.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"AddNotes() : trx.Prepare()")
		return err
	}
	defer stmt.Close()
	for _, _pe := range( notes ) {
		_,err = stmt.Exec(_pe.Body )
		if err != nil {
			trx.Rollback()
			config.LogErr(err,"AddNotes() : stmt.Execute()")
			return err
		}
	}
	err=trx.Commit()
	if err != nil {
		config.LogErr(err,"AddNotes() : trx.Commit()")
		return err
	}
	return nil
}

func AddNote(body string ) (err error) {
	// SE-01: tFuncReturnsVoid
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"AddNote() : config.GetDBH")
		return err
	}
	var buf bytes.Buffer
	buf.WriteString("insert into note (body)")
	buf.WriteString(" values ($1)")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"AddNote() : dbh.Prepare()")
		return err
	}
	defer stmt.Close()
	_, err = stmt.Exec(body)
	if err != nil {
		config.LogErr(err,"AddNote() : stmt.Execute()")
		return err
	}
	return nil
}

func ClearScratch() (err error) {
	// SE-01: tFuncReturnsVoid
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"ClearScratch() : config.GetDBH")
		return err
	}
	var buf bytes.Buffer
	buf.WriteString("delete from scratch_b")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"ClearScratch() : dbh.Prepare()")
		return err
	}
	defer stmt.Close()
	_, err = stmt.Exec()
	if err != nil {
		config.LogErr(err,"ClearScratch() : stmt.Execute()")
		return err
	}
	return nil
}

func CountWhere(tname string, minid int  ) ( _result int, err error) {
	// SE-03: tFuncReturnsSingle
	var dbh *sql.DB
	// SE-09: tInjectionCheck
	for _, _sqlName := range []string{ tname } {
		if err = config.CheckSQLName(_sqlName); err != nil {
			config.LogErr(err,"CountWhere() : config.CheckSQLName")
			return
		}
	}
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"CountWhere() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select count(*) from ")
	buf.WriteString(tname)
	buf.WriteString(" where id >= $1")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"CountWhere() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query(minid)
	if err != nil {
		config.LogErr(err,"CountWhere() : stmt.Execute()")
		return
	}
	if _rows.Next() {
		err = _rows.Scan(&_result)
		if err != nil {
			config.LogErr(err,"CountWhere() : Result.Scan()")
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
}

func Percent() ( _result int, err error) {
	// SE-03: tFuncReturnsSingle
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"Percent() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select 'x%y'::int")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"Percent() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"Percent() : stmt.Execute()")
		return
	}
	if _rows.Next() {
		err = _rows.Scan(&_result)
		if err != nil {
			config.LogErr(err,"Percent() : Result.Scan()")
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
}

func Twice(n int ) ( _result int, err error) {

	_result = 2 * n
	return
}

