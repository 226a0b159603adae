package payload

