//FILE: «.Directory»a«printf "%c" 0»b.txt
x
