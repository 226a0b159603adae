package demo

// for the null types without their package name: import . "database/sql"
import (
	"fmt"
	"time"
)

type Person struct {
	Id int
	Name string
	Born time.Time
}

func (_bean Person) String() string {
	return fmt.Sprintf("{%v %v %v}", _bean.Id,_bean.Name,_bean.Born.Format("2006-01-02") )
}

type OrderLine struct {
	Item string
	Qty int
}

func (_bean OrderLine) String() string {
	return fmt.Sprintf("{%v %v}", _bean.Item,_bean.Qty )
}

type Note struct {
	Body string
}

func (_bean Note) String() string {
	return fmt.Sprintf("{%v}", _bean.Body )
}

