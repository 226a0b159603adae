package quiet

// for the null types without their package name: import . "database/sql"
import (
)

