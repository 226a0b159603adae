//FILE: a.txt
first line
«.Nmae»
