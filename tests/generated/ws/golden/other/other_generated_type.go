package other

