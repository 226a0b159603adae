package store

type Customer struct {
    Id int  `json:"id"`
    Name string  `json:"name"`
}

type OrderLine struct {
    Item string  `json:"item"`
    Qty int  `json:"qty"`
}

type Tag struct {
    Code string  `json:"code"`
    Label string  `json:"label"`
}

