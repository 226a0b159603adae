package bare

import (
    "time"
)

type Member struct {
    Name string  `json:"name"`
    Joined time.Time  `json:"joined"`
}

type Tag struct {
    Code string  `json:"code"`
    Label string  `json:"label"`
}

