«/* configuration: the prefix block below is read in front of every definition */»
«/*prefix
lookup dbhgetter = "tendril.GetDBH"
lookup errlogger = "tendril.LogErr"
import func (
    "tendril"
    "bytes"
    "database/sql"
)

*/»
//FILE: never.txt
