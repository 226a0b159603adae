package wrap

