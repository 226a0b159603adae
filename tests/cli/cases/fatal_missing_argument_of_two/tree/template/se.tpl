template text
