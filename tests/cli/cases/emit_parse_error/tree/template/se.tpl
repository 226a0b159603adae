//FILE: a.txt
x «if .Name» never closed
