package plain

import (
    "time"
    "database/sql"
)

type Customer struct {
    Id int
    Name string
    Email sql.NullString
    Joined time.Time
}

type OrderLine struct {
    Item string
    Qty int
}

type Tag struct {
    Code string
    Label string
}

