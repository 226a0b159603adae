package payload

import (
    "tendril"
    "bytes"
    "database/sql"
)

// the imports stay in use when every function has a Go payload
var _ = bytes.MinRead
var _ = sql.ErrNoRows
var _ = tendril.GetDBH
var _ = tendril.LogErr

func Answer() ( _result int, err error) {

    _result = 42
    return
}

func Touch(n int ) (err error) {

    return
}

