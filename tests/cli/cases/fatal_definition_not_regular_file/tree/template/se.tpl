//FILE: x.txt
