not used with -t
