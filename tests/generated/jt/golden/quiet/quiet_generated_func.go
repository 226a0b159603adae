package quiet

import (
	"config"
	"bytes"
	"database/sql"
	"errors"
)

// the imports stay in use when every function has a Go payload or none
// returns a single result
var _ = bytes.MinRead
var _ = sql.ErrNoRows
var _ = errors.New
var _ = config.GetDBH
var _ = config.LogErr

func Labels() ( _result []string, err error) {
	// SE-04: tFuncReturnsList
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"Labels() : config.GetDBH()")
		return
	}
	var buf bytes.Buffer
	buf.WriteString("select label from tag order by code")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"Labels() : dbh.Prepare()")
		return
	}
	defer stmt.Close()
	_rows, err := stmt.Query()
	if err != nil {
		config.LogErr(err,"Labels() : stmt.Execute()")
		return
	}
	var _re string
	for _rows.Next() {
		err = _rows.Scan(&_re)
		if err != nil {
			config.LogErr(err,"Labels() : Result.Scan()")
			return
		}
		_result=append(_result,_re)
	}
	return
}

func Touch(body string ) (err error) {
	// SE-01: tFuncReturnsVoid
	var dbh *sql.DB
	dbh,err= config.GetDBH()
	if err != nil {
		config.LogErr(err,"Touch() : config.GetDBH")
		return err
	}
	var buf bytes.Buffer
	buf.WriteString("insert into note (body) values ($1)")
	stmt, err := dbh.Prepare( buf.String() )
	if err != nil {
		config.LogErr(err,"Touch() : dbh.Prepare()")
		return err
	}
	defer stmt.Close()
	_, err = stmt.Exec(body)
	if err != nil {
		config.LogErr(err,"Touch() : stmt.Execute()")
		return err
	}
	return nil
}


