package wrap
//GO_SOURCE__IMPORT    "wrap"

import (
    "tendril"
    "bytes"
    "database/sql"
    "fmt"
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

func Answer() ( _result int, err error) {

    _result = 42
    return
}

func AnswerJson() ( _result string, err error ) {
    // WS-03b: tFuncReturnsSingle
    _innerResult,err:= Answer()
    if err != nil {
        tendril.LogErr(err,"AnswerJson() : calling original func")
        return
    }
    _resultBytes,err:=json.Marshal(_innerResult)
    if err != nil {
        tendril.LogErr(err,"Answer() : marshalling json")
        return
    }
    _result=string(_resultBytes)
    return
}

func Ping() (err error) {

    return
}

func PingJson() ( err error ) {
    // WS-01b: tFuncReturnsVoid
    return Ping()
}


