package other
//GO_SOURCE__IMPORT    "other"

import (
    "tendril"
    "bytes"
    "database/sql"
    "fmt"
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
    mux.HandleFunc("/v2/other/touch", TouchWS)
    if verbosity>1 {
        fmt.Println("/v2/other/touch (body)")
        fmt.Println("    curl -sS -X POST -F 'body=X'  'http://localhost:8082/v2/other/touch'")
        fmt.Println()
    }
}

// WS-10: tWSFuncReturnsVoid
func TouchWS(w http.ResponseWriter, r *http.Request) {
    fmt.Println("touch") // trace line: remove it when the service is done
    var err error
    /* --- Retrieve param from request and optionally convert --- */
    body := r.FormValue("body")
    err= Touch(body)
    if err != nil {
        tendril.LogErr(err,"TouchWS(..) calling  Touch(..) ")
        http.Error(w,  err.Error(), http.StatusInternalServerError)
        return
    }
}

func Touch(body string ) (err error) {
    // WS-01: tFuncReturnsVoid
    var dbh *sql.DB
    dbh,err= tendril.GetDBH()
    if err != nil {
        tendril.LogErr(err,"Touch() : tendril.GetDBH")
        return err
    }
    var buf bytes.Buffer
    buf.WriteString("insert into note (body) values ($1)")
    stmt, err := dbh.Prepare( buf.String() )
    if err != nil {
        tendril.LogErr(err,"Touch() : dbh.Prepare()")
        return err
    }
    defer stmt.Close()
    _, err = stmt.Exec(body)
    if err != nil {
        tendril.LogErr(err,"Touch() : stmt.Execute()")
        return err
    }
    return nil
}


