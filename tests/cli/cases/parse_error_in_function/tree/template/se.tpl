template without a prefix block
